#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace wm {

struct HttpRequest {
    std::string url;
    /// With a body the request is a POST, which declares no content type; without one it is a GET.
    std::optional<std::string> body;
    /// Where the reply goes instead of `HttpResult::body`. An older file is replaced only by a whole, good reply.
    std::filesystem::path saveTo;
    std::chrono::milliseconds timeout = std::chrono::seconds(20);
    /// How long the server may send nothing.
    std::chrono::milliseconds stallTimeout = std::chrono::seconds(5);
    std::size_t maxReplySize = 8 * 1024 * 1024;
};

/// A finished request.
struct HttpResult {
    /// No whole reply arrived, or it could not be saved.
    bool isNetworkError = false;
    /// The server answered with a status other than success.
    bool isHttpError = false;
    /// The network error was a time-out.
    bool isTimeout = false;
    std::string error;
    std::string body;

    bool Succeeded() const { return !isNetworkError && !isHttpError; }
};

/// Runs HTTP and HTTPS requests in the background. Each ends in exactly one callback, made by `Poll`; destroying the
/// client abandons those under way.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResult&)>;

    HttpClient();
    ~HttpClient();

    void Send(HttpRequest request, Callback callback);
    /// Calls back for the requests that have ended. The owner calls it every frame.
    void Poll();
    bool IsBusy() const { return !mPending.empty(); }

private:
    struct Pending;

    std::vector<std::unique_ptr<Pending>> mPending;
};

}  // namespace wm
