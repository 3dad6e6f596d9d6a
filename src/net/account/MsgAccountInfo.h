#pragma once

#include <string>

namespace wm {

/// What a request asks of the account service, and what a reply answers.
enum class AccountAct { None = 0, Register = 1, Login = 2, ServerTime = 3 };

/// A reply of the account service.
struct MsgAccountInfo {
    AccountAct act = AccountAct::None;
    /// The server's time in Unix seconds, as decimal digits; may be empty.
    std::string sync;
    std::string uid;
    std::string regTime;
    std::string lastLogin;
};

}  // namespace wm
