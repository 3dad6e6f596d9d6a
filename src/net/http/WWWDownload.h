#pragma once

#include "engine/scene/Singleton.h"
#include "net/http/HttpClient.h"

namespace wm {

struct WebRequestInfo {
    std::string UrlPath;
    /// In seconds.
    int Timeout = 3;
    HttpClient::Callback Callback;
};

/// Plain downloads. Each calls back exactly once, on a later frame, and is bounded in time and size. One from an empty
/// address fails on the next frame, which is how the game does without a download server.
class WWWDownload : public Singleton<WWWDownload> {
public:
    /// The files are configuration tables; this is five times the largest that the game ships, once encrypted.
    static constexpr std::size_t kMaxFileSize = 1024 * 1024;

    /// An older file is replaced only by a whole, good reply of at most `kMaxFileSize` bytes.
    void DownloadFile(std::string url, std::filesystem::path downloadFilePathAndName, HttpClient::Callback result);
    /// Into `HttpResult::body`.
    void DownloadFile(std::string url, HttpClient::Callback result);
    void DownFile(WebRequestInfo requestInfo);
    /// The bytes of a packed resource archive, or none when the download failed.
    void _GetAssetBundle(std::string url, std::function<void(std::optional<std::string>)> actionResult);

private:
    void Update() override { mClient.Poll(); }
    void Get(HttpRequest request, HttpClient::Callback result);

    HttpClient mClient;
};

}  // namespace wm
