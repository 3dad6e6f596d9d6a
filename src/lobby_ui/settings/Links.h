#pragma once

#include <string>
#include <string_view>

/// The only ways from the lobby to the system's link handler.
namespace wm::Links {

/// Opens an http or https address and nothing else, since it may come from a download.
void OpenWebPage(std::string_view address);
/// Begins a mail to the setting `support-mail`, if there is one, that names the game's version.
void MailSupport();
/// Every byte but letters, digits and "-_.~" as %XX.
std::string MyEscapeURL(std::string_view text);

}  // namespace wm::Links
