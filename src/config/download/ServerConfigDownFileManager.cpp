#include "config/download/ServerConfigDownFileManager.h"

#include <limits>

#include "config/DebugLog.h"
#include "config/download/GameConstPath.h"
#include "config/tables/ExConfig.h"
#include "config/tables/StageTables.h"
#include "engine/core/BuildInfo.h"
#include "frame/overlays/pkUIWaittingPanel.h"
#include "frame/panels/NewUIManager.h"
#include "net/http/WWWDownload.h"
#include "progress/SaveManager.h"

namespace wm {
namespace {

int DrawWeight(const std::vector<ExConfigInfo>& variants) {
    std::int64_t total = 1;
    for (const ExConfigInfo& variant : variants) total += std::max(variant.weight, 0);
    return GetRandom().Int(1, static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max())));
}

void LogResult(const HttpResult& result, std::string_view url, const std::filesystem::path& path) {
    if (result.Succeeded()) {
        DebugLog("<ServerManager>:{}    下载成功", url);
        DebugLog("<ServerManager>:文件读取地址：{}", path.string());
    } else {
        DebugLog("<ServerManager>: Download Error:{}", result.error);
        DebugLog("<ServerManager>:{}    下载失败", url);
    }
}

}  // namespace

WINDMARK_COMPONENT(ServerConfigDownFileManager);

const ExConfigInfo* ServerConfigDownFileManager::VariantAt(const std::vector<ExConfigInfo>& variants, int draw) {
    for (const ExConfigInfo& variant : variants) {
        draw -= std::max(variant.weight, 0);
        if (draw <= 0) return &variant;
    }
    return nullptr;
}

void ServerConfigDownFileManager::Start() {
    mVersionPlatform = GameConstPath::VersionPlatform();
    Download("基础配置", "baseConfig", BaseConfigC::ReadPersistentForm, [this](bool isRead) { OnBaseFile(isRead); });
}

void ServerConfigDownFileManager::OnBaseFile(bool isRead) {
    if (isRead && !KeepsEarlierChoice() && !BaseConfigC::Data().ExConfigs.empty()) return ChooseVariant();
    if (!isRead && !Profile().ServerConfigData.ServerState) SaveNoVariant();
    Finish();
}

bool ServerConfigDownFileManager::KeepsEarlierChoice() const {
    const ServerConfigSaveData& saved = Profile().ServerConfigData;
    return !BaseConfigC::Data().overConfig && saved.CurConfigVersion == BuildInfo::Version() &&
           (Profile().IsPassTutorialPVE || saved.ServerState);
}

void ServerConfigDownFileManager::ChooseVariant() {
    DebugLog("<ServerManager>: 正在获取关卡表、常量表。");
    const auto& variants = BaseConfigC::Data().ExConfigs;
    if (const ExConfigInfo* variant = VariantAt(variants, DrawWeight(variants))) return DownloadVariant(*variant);
    SaveNoVariant();
    Finish();
}

void ServerConfigDownFileManager::DownloadVariant(const ExConfigInfo& variant) {
    mResidueDownloadSum = 2;
    const auto reported = [this](bool) {
        if (--mResidueDownloadSum <= 0) Finish();
    };
    const auto stagePath =
        Download("关卡表", fmt::format("StageForm{}", variant.stageID), StageC::ReadPersistentForm, reported);
    const auto configPath =
        Download("常量表", fmt::format("ExConfigForm{}", variant.configID), ExConfig::ReadFormByPersistent, reported);
    Profile().ServerConfigData.SaveServerInfo(fmt::format("{0}_{1}", mVersionPlatform, variant.analyticsTag),
                                              stagePath.string(), configPath.string());
}

void ServerConfigDownFileManager::SaveNoVariant() {
    Profile().ServerConfigData.SaveServerInfo(mVersionPlatform + "_-1", "", "");
}

std::filesystem::path ServerConfigDownFileManager::Download(std::string_view what, std::string_view suffix, Reader read,
                                                            std::function<void(bool)> done) {
    const std::string name = fmt::format("{}_{}.txt", mVersionPlatform, suffix);
    const std::string head = GameConstPath::UrlHead();
    const std::string url = head.empty() ? "" : head + name;
    const std::filesystem::path path = GameConstPath::PersistentDataPath() / name;

    DebugLog("<ServerManager>: 下载{}文件，下载地址：{}", what, url);
    const Handle<pkUIWaittingPanel> overlay = NewUIManager::Instance() ? pkUIWaittingPanel::Instance() : nullptr;
    if (overlay) overlay->Show(true);
    const auto onResult = [=](const HttpResult& result) {
        if (overlay) overlay->RetrunSelf();
        LogResult(result, url, path);
        done(result.Succeeded() && read(path));
    };
    WWWDownload::Instance()->DownloadFile(url, path, WhileAlive(onResult));
    return path;
}

}  // namespace wm
