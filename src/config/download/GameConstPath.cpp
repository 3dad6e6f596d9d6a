/*
 * Builds the names, folders and addresses that the configuration download uses. The platform name
 * goes into VersionPlatform, which in turn starts every downloaded file's name.
 */
#include "config/download/GameConstPath.h"

#include "config/DebugLog.h"
#include "engine/core/BuildInfo.h"

namespace wm::GameConstPath {
namespace {

struct ToolFolders {
    std::filesystem::path in = PersistentDataPath() / "ConfigFiles/InServerFileEncryption/";
    std::filesystem::path out = PersistentDataPath() / "ConfigFiles/OutServerFileEncryption/";
};

}  // namespace

std::filesystem::path PersistentDataPath() {
    return World::Current().DataFolder();
}

std::string_view GetPlatformName() {
#if defined(__APPLE__)
    return "iOS";
#elif !defined(__ANDROID__)
    // Only platforms other than iOS and Android log this; they then fall through to Android's
    // name.
    DebugLog("<ServerManager>: 当前平台错误，配置文件默认为Android。Linux");
#endif
    return "Android";
}

std::string VersionPlatform() {
    return fmt::format("{}_{}_{}", BuildInfo::ProductName(), BuildInfo::Version(), GetPlatformName());
}

std::string UrlHead() {
    const std::string& server = GetSettings().Text("download-url");
    // Empty tells the caller that there is no server to ask.
    if (server.empty()) return {};
    // Gives one slash before "download/" whether or not the setting ends with one.
    return server + (server.ends_with('/') ? "download/" : "/download/");
}

std::filesystem::path& InServerFilePath() {
    return Shared<ToolFolders>().in;
}

std::filesystem::path& OutServerFilePath() {
    return Shared<ToolFolders>().out;
}

}  // namespace wm::GameConstPath
