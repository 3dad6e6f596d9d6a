#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "net/account/MsgAccountInfo.h"

/// The JSON that the game and the account service exchange.
namespace wm::AccountMessages {

std::string WriteRequest(AccountAct act, const std::string& uid, const std::optional<std::string>& afid);
/// Throws for a body that is not exactly a reply. The error never quotes the body, which may hold the account id.
MsgAccountInfo ReadReply(std::string_view body);

}  // namespace wm::AccountMessages
