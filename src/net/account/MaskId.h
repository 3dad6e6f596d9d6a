#pragma once

#include <string>
#include <string_view>

namespace wm {

/// The form in which an account id or a device id may be logged: the account id is all that a login needs.
inline std::string MaskId(std::string_view id) {
    constexpr std::size_t kShown = 3, kShortestToShow = 12;
    if (id.empty()) return "";
    return std::string("***").append(id.size() < kShortestToShow ? "" : id.substr(id.size() - kShown));
}

}  // namespace wm
