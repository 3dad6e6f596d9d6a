/*
 * Runs a real HttpClient against small scripted servers on loopback and checks both what it
 * reports and what it leaves on disk. Fetch takes one request through Send and repeated Poll calls
 * to its single result, while each LoopbackServer plays its script on a thread of its own. The
 * download tests share a fixture whose folder starts with one known file, so damage or a leftover
 * shows afterwards.
 */
#include "net/http/HttpClient.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>

#include "net/LoopbackServer.h"

namespace wm {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

HttpResult Fetch(HttpRequest request) {
    HttpClient client;
    std::vector<HttpResult> results;
    client.Send(std::move(request), [&](const HttpResult& result) { results.push_back(result); });
    // Results are counted after IsBusy turns false, so a callback made twice fails the test just
    // as one never made does.
    EXPECT_TRUE(Eventually([&] {
        client.Poll();
        return !client.IsBusy();
    }));
    EXPECT_EQ(results.size(), 1u);
    return results.at(0);
}

class HttpDownload : public testing::Test {
protected:
    HttpDownload() {
        std::filesystem::create_directories(folder);
        std::ofstream(file) << "the good old file";
    }
    ~HttpDownload() override { std::filesystem::remove_all(folder); }

    void ExpectOnlyFileHolds(std::string_view text) const {
        std::ifstream stream(file);
        EXPECT_EQ(std::string(std::istreambuf_iterator(stream), {}), text);
        // A partial download left beside the table would raise this count to 2.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
    }

    // The process id keeps test processes that run side by side out of each other's folder. This
    // member must stay above file, which is built from it.
    const std::filesystem::path folder = testing::TempDir() + fmt::format("windmark-download-{}", getpid());
    const std::filesystem::path file = folder / "table.txt";
};

TEST_F(HttpDownload, AGoodReplyReplacesTheFileWithOneRequest) {
    const LoopbackServer server([](const Peer& peer) {
        peer.ReceiveHttp();
        peer.SendHttp("new");
    });
    EXPECT_TRUE(Fetch({.url = server.Url(), .saveTo = file}).Succeeded());
    ExpectOnlyFileHolds("new");
    EXPECT_EQ(server.Connections(), 1);
}

TEST_F(HttpDownload, NoBadServerHangsItOrHarmsTheFile) {
    struct Case {
        const char* name;
        std::function<void(const Peer&)> reply;
        bool isHttpError = false;
        bool isTimeout = false;
        HttpRequest limits;
    };
    // Without a Content-Length the body lasts until the connection closes. The loop ends when Send
    // fails because the client has gone.
    const auto drip = [](const Peer& peer) {
        peer.Send("HTTP/1.1 200 OK\r\n\r\n");
        while (peer.Send("x")) std::this_thread::yield();
    };
    // "dies" promises 99 bytes but delivers 4, and "too large" sends 6 against a limit of 5.
    // "silent" has to trip the stall limit, whereas "drips" keeps bytes coming and so has to trip
    // the limit on the whole request.
    const Case cases[] = {
        {"error page", [](const Peer& peer) { peer.SendHttp("Not found", 404); }, true},
        {"garbage", [](const Peer& peer) { peer.Send("\x01\x02 what\r\n\r\n"); }},
        {"dies", [](const Peer& peer) { peer.Send("HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\nfrag"); }},
        {"too large", [](const Peer& peer) { peer.SendHttp("123456"); }, false, false, {.maxReplySize = 5}},
        {"silent", [](const Peer& peer) { peer.AwaitClose(); }, false, true, {.stallTimeout = 100ms}},
        {"drips", drip, false, true, {.timeout = 100ms}},
        {"leads to a local file",
         [](const Peer& peer) { peer.Send("HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\n\r\n"); }},
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.name);
        const LoopbackServer server([&](const Peer& peer) {
            peer.ReceiveHttp();
            bad.reply(peer);
        });
        HttpRequest request = bad.limits;
        request.url = server.Url();
        request.saveTo = file;
        const HttpResult result = Fetch(request);
        EXPECT_EQ(result.isHttpError, bad.isHttpError);
        // A failure is of one kind or the other, and a timeout counts as a network error.
        EXPECT_EQ(result.isNetworkError, !bad.isHttpError);
        EXPECT_EQ(result.isTimeout, bad.isTimeout);
        EXPECT_NE(result.error, "");
        ExpectOnlyFileHolds("the good old file");
    }
    for (const std::string& url : {fmt::format("http://127.0.0.1:{}/", LoopbackServer::ClosedPort()), std::string()}) {
        EXPECT_TRUE(Fetch({.url = url, .saveTo = file}).isNetworkError);
        ExpectOnlyFileHolds("the good old file");
    }
}

TEST(HttpClient, PostsItsBodyWithoutAContentType) {
    const LoopbackServer echo([](const Peer& peer) { peer.SendHttp(peer.ReceiveHttp()); });
    const std::string request = Fetch({.url = echo.Url("/game"), .body = "{}"}).body;
    EXPECT_THAT(request, testing::StartsWith("POST /game "));
    // The echoed request ends with its own body, so the length of 2 belongs to the two bytes of
    // "{}".
    EXPECT_THAT(request, testing::EndsWith("Content-Length: 2\r\n\r\n{}"));
    EXPECT_THAT(request, testing::Not(HasSubstr("Content-Type")));
}

TEST(HttpClient, EndingTheClientAbandonsItsRequests) {
    const LoopbackServer silent([](const Peer& peer) { peer.AwaitClose(); });
    HttpClient client;
    // With both limits at an hour, no timeout can end the request during the test. The callback
    // must stay uncalled even while the client is destroyed, which happens before the server goes.
    client.Send({.url = silent.Url(), .timeout = 1h, .stallTimeout = 1h}, [](const HttpResult&) { FAIL(); });
    EXPECT_TRUE(Eventually([&] { return silent.Connections() == 1; }));
}

}  // namespace
}  // namespace wm
