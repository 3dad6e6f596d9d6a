/*
 * Runs each HTTP request on a thread of its own and hands the result back on the thread that calls
 * `Poll`. `Send` starts a worker, which drives one `Exchange` through curl's multi interface and
 * then saves the reply if the request names a file. The worker fills in `Pending::result` before
 * it sets `ended`, and `Poll` touches the result only after seeing that flag, so the two need no
 * lock. A stop request wakes a waiting worker, which lets the client be destroyed in the middle of
 * a transfer.
 */
#include "net/http/HttpClient.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "engine/core/Files.h"

namespace wm {
namespace {

constexpr long kMaxRedirects = 5;
// The longest sleep between two looks at the stall time, so silence is noticed about this much
// late at worst.
constexpr int kPollMilliseconds = 50;

template <class T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* pointer) { Release(pointer); })>;

HttpResult NetworkError(std::string error, bool isTimeout = false) {
    return {.isNetworkError = true, .isTimeout = isTimeout, .error = std::move(error)};
}

/// One request from start to end, blocking the thread that runs it.
class Exchange {
public:
    explicit Exchange(const HttpRequest& request) : mRequest(request) {
        SetOptions();
        curl_multi_add_handle(mMulti.get(), mEasy.get());
    }
    // The easy handle must leave the multi handle before either is cleaned up; the members are
    // released only after this body.
    ~Exchange() { curl_multi_remove_handle(mMulti.get(), mEasy.get()); }

    HttpResult Run(const std::stop_token& stop) {
        // The stop comes from another thread, and the wake-up is the one multi call that curl
        // allows from there. Without it the loop would notice only when its poll runs out.
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(mMulti.get()); });
        while (!stop.stop_requested()) {
            int running = 0;
            curl_multi_perform(mMulti.get(), &running);
            if (running == 0) return Outcome();
            // Only body bytes renew `mLastProgress`, so connecting and waiting for the headers
            // count as silence too. With the defaults, a server that needs 6 seconds to begin its
            // body is given up after 5, although the whole request may take 20.
            if (Clock::now() - mLastProgress > mRequest.stallTimeout) return NetworkError("The server is silent", true);
            curl_multi_poll(mMulti.get(), nullptr, 0, kPollMilliseconds, nullptr);
        }
        return NetworkError("Abandoned");
    }

private:
    using Clock = std::chrono::steady_clock;

    void SetOptions() {
        CURL* easy = mEasy.get();
        curl_easy_setopt(easy, CURLOPT_URL, mRequest.url.c_str());
        // Otherwise the library would accept other schemes that it was built with, such as file.
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(mRequest.timeout.count()));
        // Requests run on several threads, where the library must not use signals for its
        // time-outs.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Otherwise giving up would wait for a name lookup that hangs.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        // A reply that announces more is refused before its body.
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(mRequest.maxReplySize));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Exchange::Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        if (mRequest.body) {
            // Empty values take away the headers that the library would add.
            mHeaders.reset(curl_slist_append(curl_slist_append(nullptr, "Content-Type:"), "Expect:"));
            curl_easy_setopt(easy, CURLOPT_HTTPHEADER, mHeaders.get());
            // The library keeps this pointer without copying, so the request must outlive the
            // transfer; the worker's lambda owns it.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, mRequest.body->data());
            // The size is given because a body may hold zero bytes, and the library would
            // otherwise stop at the first.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(mRequest.body->size()));
        } else {
            // The size limit counts what comes out of the decoder, chunk by chunk as it inflates.
            curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
            curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
            curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
            // Keeps a request that began encrypted from being redirected to plain HTTP.
            if (mRequest.url.starts_with("https:")) curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
        }
    }

    static std::size_t Receive(char* data, std::size_t, std::size_t size, void* user) {
        auto& self = *static_cast<Exchange*>(user);
        // Refusing the chunk ends the transfer with `CURLE_WRITE_ERROR`, which `Outcome` reports
        // as a reply that is too large. The unnamed parameter is always 1, so `size` alone is the
        // number of bytes.
        if (self.mBody.size() + size > self.mRequest.maxReplySize) return CURL_WRITEFUNC_ERROR;
        self.mBody.append(data, size);
        self.mLastProgress = Clock::now();
        return size;
    }

    HttpResult Outcome() {
        int remaining = 0;
        const CURLMsg* message = curl_multi_info_read(mMulti.get(), &remaining);
        const CURLcode code = message ? message->data.result : CURLE_FAILED_INIT;
        if (code == CURLE_WRITE_ERROR || code == CURLE_FILESIZE_EXCEEDED)
            return NetworkError(fmt::format("The reply is larger than {} bytes", mRequest.maxReplySize));
        if (code != CURLE_OK) return NetworkError(curl_easy_strerror(code), code == CURLE_OPERATION_TIMEDOUT);

        long status = 0;
        curl_easy_getinfo(mEasy.get(), CURLINFO_RESPONSE_CODE, &status);
        // Integer division accepts 200 to 299. A redirect in answer to a POST is not followed and
        // so ends up as an HTTP error.
        if (status / 100 == 2) return {.body = std::move(mBody)};
        return {.isHttpError = true, .error = fmt::format("HTTP status {}", status), .body = std::move(mBody)};
    }

    const HttpRequest& mRequest;
    // Declared before the handles and thus freed after the easy handle, which points at this list.
    Owned<curl_slist, curl_slist_free_all> mHeaders;
    Owned<CURLM, curl_multi_cleanup> mMulti{curl_multi_init()};
    Owned<CURL, curl_easy_cleanup> mEasy{curl_easy_init()};
    std::string mBody;
    Clock::time_point mLastProgress = Clock::now();
};

HttpResult Perform(const HttpRequest& request, const std::stop_token& stop) {
    HttpResult result = Exchange(request).Run(stop);
    if (!result.Succeeded() || request.saveTo.empty()) return result;
    // Success with an empty body, as the bytes are in the file now. The writing happens on the
    // worker's thread.
    if (WriteFile(request.saveTo, result.body)) return {};
    return NetworkError(fmt::format("Cannot write {}", request.saveTo.string()));
}

}  // namespace

// Held by pointer, so that the address the worker keeps stays valid when the vector grows or
// shifts.
struct HttpClient::Pending {
    Callback callback;
    HttpResult result;
    std::atomic<bool> ended = false;
    // Last, so that it is destroyed first: the `jthread` requests a stop and joins while the
    // result and the flag that the worker writes still exist.
    std::jthread worker;
};

// Both are defined here because the vector's elements are an incomplete type in the header.
HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

void HttpClient::Send(HttpRequest request, Callback callback) {
    // A static, so the library is set up exactly once, before the first worker uses it.
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);

    Pending& pending = *mPending.emplace_back(std::make_unique<Pending>());
    pending.callback = std::move(callback);
    pending.worker = std::jthread([&pending, request = std::move(request)](std::stop_token stop) {
        pending.result = Perform(request, stop);
        pending.ended = true;
    });
}

void HttpClient::Poll() {
    // Requests that a callback sends wait for the next poll.
    std::size_t count = mPending.size();
    for (std::size_t i = 0; i < count;) {
        if (!mPending[i]->ended) {
            ++i;
            continue;
        }
        // Removed before the call, since the callback may send and so change the vector. If the
        // second of three requests has ended, the third moves to index 1, so `i` stays and `count`
        // drops to 2.
        const std::unique_ptr<Pending> pending = std::move(mPending[i]);
        mPending.erase(mPending.begin() + static_cast<std::ptrdiff_t>(i));
        --count;
        if (pending->callback) pending->callback(pending->result);
    }
}

}  // namespace wm
