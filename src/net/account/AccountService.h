#pragma once

#include "net/http/HttpClient.h"

namespace wm {

/// Where the account requests go. Each gets exactly one callback, from `Poll`.
class AccountService {
public:
    /// The server at that address, or for an empty one a stand-in that answers from the device's clock.
    static std::unique_ptr<AccountService> At(const std::string& url);
    /// Whether the stand-in gave out this id; no real server knows it.
    static bool IsLocalId(std::string_view uid);

    virtual ~AccountService() = default;
    virtual void Post(std::string body, HttpClient::Callback callback) = 0;
    /// Called once a frame.
    virtual void Poll() = 0;
};

}  // namespace wm
