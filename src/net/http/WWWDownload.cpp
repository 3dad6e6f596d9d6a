/*
 * Offers several forms of download that all end in `Get`, which sends the request or, for an empty
 * address, reports a failure through `Invoke`.
 */
#include "net/http/WWWDownload.h"

namespace wm {

void WWWDownload::DownloadFile(std::string url, std::filesystem::path downloadFilePathAndName,
                               HttpClient::Callback result) {
    // Only this form sets the limit of 1 MiB; the others keep the request's default of 8 MiB.
    Get({.url = std::move(url), .saveTo = std::move(downloadFilePathAndName), .maxReplySize = kMaxFileSize},
        std::move(result));
}

void WWWDownload::DownloadFile(std::string url, HttpClient::Callback result) {
    Get({.url = std::move(url)}, std::move(result));
}

void WWWDownload::DownFile(WebRequestInfo requestInfo) {
    // At least one second, because curl takes a time-out of zero to mean no limit.
    const std::chrono::seconds timeout(std::max(requestInfo.Timeout, 1));
    Get({.url = std::move(requestInfo.UrlPath), .timeout = timeout}, std::move(requestInfo.Callback));
}

void WWWDownload::_GetAssetBundle(std::string url, std::function<void(std::optional<std::string>)> actionResult) {
    DownloadFile(std::move(url), [actionResult = std::move(actionResult)](const HttpResult& result) {
        // A good reply without bytes still gives a text, though an empty one; none stands for
        // failure alone.
        if (actionResult) actionResult(result.Succeeded() ? std::optional(result.body) : std::nullopt);
    });
}

void WWWDownload::Get(HttpRequest request, HttpClient::Callback result) {
    if (!request.url.empty()) return mClient.Send(std::move(request), std::move(result));
    Invoke("NoAddress", 0, [result = std::move(result)] {
        if (result) result({.isNetworkError = true, .error = "No address is set"});
    });
}

}  // namespace wm
