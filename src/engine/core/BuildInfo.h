#pragma once

#include <string_view>

/// What the build compiles into the program.
namespace wm::BuildInfo {

std::string_view ProductName();
std::string_view Version();
/// The text of assets/settings.toml.
std::string_view DefaultSettings();

}  // namespace wm::BuildInfo
