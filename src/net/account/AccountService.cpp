/*
 * Carries account requests either to a server over HTTP or to a local answerer, chosen once in
 * `At` by whether the address is empty. Both take a body in `Post` and deliver the result from
 * `Poll`, so the caller needs no case of its own. The local one echoes the act and the id, and for
 * a registration makes up an id whose prefix `IsLocalId` recognises later.
 */
#include "net/account/AccountService.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/scene/World.h"
#include "net/account/MsgAccountInfo.h"

namespace wm {
namespace {

constexpr std::string_view kLocalIdPrefix = "local-";

class RemoteAccountService final : public AccountService {
public:
    explicit RemoteAccountService(std::string url) : mUrl(std::move(url)) {}

    void Post(std::string body, HttpClient::Callback callback) override {
        constexpr std::chrono::seconds kTimeout(5);
        constexpr std::size_t kMaxReplySize = 16 * 1024;
        mClient.Send({.url = mUrl, .body = std::move(body), .timeout = kTimeout, .maxReplySize = kMaxReplySize},
                     std::move(callback));
    }

    void Poll() override { mClient.Poll(); }

private:
    std::string mUrl;
    HttpClient mClient;
};

class LocalAccountService final : public AccountService {
public:
    void Post(std::string body, HttpClient::Callback callback) override {
        mWaiting.push_back({World::Current().Frame(), std::move(body), std::move(callback)});
    }

    void Poll() override {
        // Strictly less: a request posted in frame 7 is answered in frame 8 at the earliest. One
        // that a callback posts from here therefore ends the loop instead of being answered at
        // once.
        while (!mWaiting.empty() && mWaiting.front().frame < World::Current().Frame()) {
            // Taken out of the queue before the call, since the callback may post and so make the
            // vector move its elements.
            const Request request = std::move(mWaiting.front());
            mWaiting.erase(mWaiting.begin());
            request.callback({.body = Answer(nlohmann::json::parse(request.body)).dump()});
        }
    }

private:
    struct Request {
        std::uint64_t frame;
        std::string body;
        HttpClient::Callback callback;
    };

    static nlohmann::json Answer(const nlohmann::json& request) {
        const TimeSpan time = World::Current().GetHost().UnixTime();
        const std::string now = std::to_string(static_cast<std::int64_t>(time.TotalSeconds()));
        nlohmann::json reply{{"act", request.at("act")}, {"sync", now}, {"uid", request.value("uid", "")}};
        if (request.at("act") == AccountAct::Register) {
            // The id is drawn from the clock's milliseconds and padded with zeros to 16
            // hexadecimal digits after the prefix.
            reply["uid"] = fmt::format("{}{:016x}", kLocalIdPrefix, Random(time.milliseconds).Next());
            reply["regTime"] = now;
        }
        return reply;
    }

    std::vector<Request> mWaiting;
};

}  // namespace

std::unique_ptr<AccountService> AccountService::At(const std::string& url) {
    if (url.empty()) return std::make_unique<LocalAccountService>();
    return std::make_unique<RemoteAccountService>(url);
}

bool AccountService::IsLocalId(std::string_view uid) {
    return uid.starts_with(kLocalIdPrefix);
}

}  // namespace wm
