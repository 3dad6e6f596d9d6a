/*
 * Fetches the server's configuration in two stages and records which files are in use. Start asks
 * for the base file; if that is taken and no earlier choice holds, a variant is drawn by weight
 * and its stage and constants files are fetched. Every file goes through Download, which reads it
 * from a temporary place before it replaces the kept one. Each path ends in Finish, after the
 * choice is saved where there is one to save.
 */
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
    // Starts at 1, so weights of 30 and 70 give an upper argument of 101. The sum is 64 bits wide,
    // so large weights cannot overflow before the clamp to int.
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

/// Nothing, or why the file could not be put there; what it holds is then in force for this run only.
std::string PutInPlace(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    // Replaces a file that is already there. With the error code passed in, a failure is returned
    // and not thrown.
    std::filesystem::rename(from, to, error);
    return error ? fmt::format("it cannot be kept: {}", error.message()) : "";
}

}  // namespace

WINDMARK_COMPONENT(ServerConfigDownFileManager);

const ExConfigInfo* ServerConfigDownFileManager::VariantAt(const std::vector<ExConfigInfo>& variants, int draw) {
    for (const ExConfigInfo& variant : variants) {
        // With weights 30 and 70, a draw of 30 lands on the first variant and 31 on the second,
        // while 101 runs past both and gives null. A weight of 0 or less takes nothing off, so a
        // draw from 1 up cannot land on it. The pointer is into the caller's list.
        draw -= std::max(variant.weight, 0);
        if (draw <= 0) return &variant;
    }
    return nullptr;
}

void ServerConfigDownFileManager::Start() {
    // Set before the first download, since file names and saved tags are built from it.
    mVersionPlatform = GameConstPath::VersionPlatform();
    Download("基础配置", "baseConfig", BaseConfigC::ReadPersistentForm,
             [this](bool isKept, const auto&) { OnBaseFile(isKept); });
}

void ServerConfigDownFileManager::OnBaseFile(bool isKept) {
    if (isKept && !KeepsEarlierChoice() && !BaseConfigC::Data().ExConfigs.empty()) return ChooseVariant();
    // A failed base file leaves an earlier saved variant alone; only without one is the lack of a
    // variant recorded.
    if (!isKept && !Profile().ServerConfigData.ServerState) SaveNoVariant();
    Finish();
}

bool ServerConfigDownFileManager::KeepsEarlierChoice() const {
    const ServerConfigSaveData& saved = Profile().ServerConfigData;
    // A new build version or overConfig calls for a fresh draw. Otherwise passing the tutorial is
    // enough to stop one, even when no variant was ever saved.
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
    // Saved only once both files have reported, so that a file that does not come leaves the one saved before.
    const ServerConfigSaveData& saved = Profile().ServerConfigData;
    // Starts from the saved paths of tables read from downloaded files, so a file that fails keeps
    // its earlier path. If only the stage file arrives, the new stage path is saved beside the old
    // constants path.
    mChoice = {.tag = fmt::format("{0}_{1}", mVersionPlatform, variant.analyticsTag),
               .stagePath = StageC::IsPersistent() ? saved.PersistentStage : "",
               .configPath = ExConfig::IsPersistent() ? saved.PersistentConfig : ""};
    // Set to the full 2 before either download starts, or the first report could finish the job
    // alone.
    mResidueDownloadSum = 2;
    const auto reported = [this](std::string& savedPath) {
        // The captured reference points into the member mChoice, which outlasts this call. The
        // reports may come in either order; the one that brings the count to 0 saves and finishes.
        return [this, &savedPath](bool isKept, const std::filesystem::path& path) {
            if (isKept) savedPath = path.string();
            mChoice.isAnyKept |= isKept;
            if (--mResidueDownloadSum > 0) return;
            SaveVariant();
            Finish();
        };
    };
    Download("关卡表", fmt::format("StageForm{}", variant.stageID), StageC::ReadPersistentForm,
             reported(mChoice.stagePath));
    Download("常量表", fmt::format("ExConfigForm{}", variant.configID), ExConfig::ReadFormByPersistent,
             reported(mChoice.configPath));
}

void ServerConfigDownFileManager::SaveVariant() {
    ServerConfigSaveData& saved = Profile().ServerConfigData;
    if (mChoice.isAnyKept) return saved.SaveServerInfo(mChoice.tag, mChoice.stagePath, mChoice.configPath);
    // As when the base file does not come.
    if (!saved.ServerState) SaveNoVariant();
}

void ServerConfigDownFileManager::SaveNoVariant() {
    // The tag ends in -1 in place of a variant's number, as in "Windmark_1.0.0_Android_-1", and
    // both paths are cleared.
    Profile().ServerConfigData.SaveServerInfo(mVersionPlatform + "_-1", "", "");
}

void ServerConfigDownFileManager::Download(std::string_view what, std::string_view suffix, Reader read, Reported done) {
    const std::string name = fmt::format("{}_{}.txt", mVersionPlatform, suffix);
    const std::string head = GameConstPath::UrlHead();
    const std::string url = head.empty() ? "" : head + name;
    const std::filesystem::path path = GameConstPath::PersistentDataPath() / name;
    // Hidden, and ending like the table's own name for what the readers log.
    const std::filesystem::path arriving = path.parent_path() / ("." + name);

    DebugLog("<ServerManager>: 下载{}文件，下载地址：{}", what, url);
    const Handle<pkUIWaittingPanel> overlay = NewUIManager::Instance() ? pkUIWaittingPanel::Instance() : nullptr;
    if (overlay) overlay->Show(true);
    const auto onResult = [=](const HttpResult& result) {
        if (overlay) overlay->RetrunSelf();
        LogResult(result, url, path);
        // The order matters: the file is read where it arrived and moved only if that succeeds, so
        // a bad download never overwrites the kept copy. If only the move fails, the new data is
        // in force but is reported as not kept.
        const std::string fault = !result.Succeeded() ? result.error
                                  : !read(arriving)   ? "it does not decrypt, or has faults or no content"
                                                      : PutInPlace(arriving, path);
        std::error_code ignored;
        // After a successful move nothing is left to remove; after a fault this clears the
        // rejected file.
        std::filesystem::remove(arriving, ignored);
        // Without a server address the failure is expected and passes without a warning.
        if (!fault.empty() && !url.empty())
            Log::Warning("{} from the server is not taken ({}); what was in force stays", name, fault);
        // Runs after success and fault alike; the count in DownloadVariant would otherwise never
        // reach 0.
        done(fault.empty(), path);
    };
    WWWDownload::Instance()->DownloadFile(url, arriving, WhileAlive(onResult));
}

}  // namespace wm
