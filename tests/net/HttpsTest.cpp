/*
 * Posts a body to a TLS server whose certificate is signed by its own key, and expects the client
 * to refuse during the handshake. The server's handler fails the test if the request ever reaches
 * it, and the client must report a network error that mentions the certificate.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include "net/LoopbackServer.h"
#include "net/http/HttpClient.h"

namespace wm {
namespace {

TEST(Https, NothingIsSentToAServerWhoseCertificateIsNotTrusted) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same name, which makes the certificate self-signed.
    X509_set_issuer_name(certificate.get(), name);
    // Valid from an hour ago until an hour from now, so the dates give no reason for a refusal.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // The signature covers the fields set above, so it has to come last.
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    httplib::SSLServer server(certificate.get(), key.get());
    server.Post("/", [](const httplib::Request&, httplib::Response&) { ADD_FAILURE(); });
    const int port = LoopbackServer::ClosedPort();
    // Binding happens before the thread starts, so a failed assertion leaves no thread behind to
    // join.
    ASSERT_TRUE(server.bind_to_port("127.0.0.1", port));
    const std::jthread serving([&] { server.listen_after_bind(); });

    HttpClient client;
    client.Send({.url = fmt::format("https://127.0.0.1:{}/", port), .body = "secret"}, [](const HttpResult& result) {
        EXPECT_TRUE(result.isNetworkError);
        EXPECT_THAT(result.error, testing::HasSubstr("certificate"));
    });
    EXPECT_TRUE(Eventually([&] {
        client.Poll();
        return !client.IsBusy();
    }));
    // The jthread joins when it is destroyed, and that would wait forever if the server were still
    // listening.
    server.stop();
}

}  // namespace
}  // namespace wm
