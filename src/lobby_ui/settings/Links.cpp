/*
 * Hands web and mail links to the host after checking or escaping what goes into them. An empty
 * address brings up a tip for the player, while a malformed web address is only logged.
 */
#include "lobby_ui/settings/Links.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/BuildInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/host/Host.h"
#include "engine/scene/World.h"
#include "frame/panels/UiType.h"
#include "widgets/dialogs/UICommonTipPanel.h"

namespace wm::Links {
namespace {

bool IsWebAddress(std::string_view address) {
    const std::string lower = ToLower(address);
    return (lower.starts_with("http://") || lower.starts_with("https://")) &&
           std::ranges::none_of(address, [](unsigned char c) { return c <= ' '; });
}

/// A link that leads nowhere says so, rather than doing nothing.
void TellNoAddress(std::string_view what) {
    Log::Info("No address is set for {}", what);
    UICommonTipPanel::Show(UIMatchType::THeight, "Common_Title_Tips", "SETTING_TIPS_NO_ADDRESS", "Common_BTN_OK2");
}

}  // namespace

void OpenWebPage(std::string_view address) {
    if (address.empty()) return TellNoAddress("the web page");
    if (!IsWebAddress(address)) return Log::Warning("Not a web address: {}", address);
    World::Current().GetHost().OpenLink(address);
}

void MailSupport() {
    const std::string& address = GetSettings().Text("support-mail");
    if (address.empty()) return TellNoAddress("support mail");
    Host& host = World::Current().GetHost();
    // The brackets and the equals sign are escaped as well: "<version=" becomes "%3Cversion%3D".
    // The result serves as both subject and body.
    const std::string version = MyEscapeURL(fmt::format("<version={}_{}>", host.Describe().kind, BuildInfo::Version()));
    host.OpenLink(fmt::format("mailto:{0}?subject={1}&body={1}", address, version));
}

std::string MyEscapeURL(std::string_view text) {
    std::string escaped;
    for (const unsigned char c : text) {
        // The range test comes first, so no locale can let a byte above ASCII through as a letter.
        // A space becomes %20, and "é" in UTF-8 becomes %C3%A9.
        const bool isPlain = c < 0x80 && (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~');
        escaped += isPlain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return escaped;
}

}  // namespace wm::Links
