#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Where configuration files come from and where they are kept.
namespace wm::GameConstPath {

std::filesystem::path PersistentDataPath();
/// The platform's name in the names of configuration files. All but iOS share Android's files.
std::string_view GetPlatformName();
/// "Windmark_1.0.0_Android": the server keeps files for each version and platform.
std::string VersionPlatform();
/// The address of the server's folder, or empty when no server is set.
std::string UrlHead();

/// The folders of the tools that encrypt tables for the server; they may be assigned.
std::filesystem::path& InServerFilePath();
std::filesystem::path& OutServerFilePath();

}  // namespace wm::GameConstPath
