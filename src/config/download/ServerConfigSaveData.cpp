/*
 * Carries the drawn variant between the key-value store and this object, one stored text for each
 * field. Loading also has the variant's files read when the running version is the one that saved
 * them; saving records the choice alone and reads no table. Both directions share the key names
 * below, so a renamed key loses the choice that a player already holds.
 */
#include "config/download/ServerConfigSaveData.h"

#include "config/tables/ExConfig.h"
#include "config/tables/StageTables.h"
#include "engine/core/BuildInfo.h"
#include "engine/core/Log.h"

namespace wm {
namespace {

constexpr std::string_view kTagKey = "UseTagTag";
constexpr std::string_view kStateKey = "ServerConfigConfig";
constexpr std::string_view kVersionKey = "CurConfigVersion";
constexpr std::string_view kStagePathKey = "PersistentStage";
constexpr std::string_view kConfigPathKey = "PersistentConfig";

}  // namespace

void ServerConfigSaveData::LoadData() {
    const Prefs& prefs = GetPrefs();
    UseAnalyticsTag = prefs.GetString(kTagKey, "default");
    Log::Info(UseAnalyticsTag);
    ServerState = prefs.GetString(kStateKey) == "true";
    CurConfigVersion = prefs.GetString(kVersionKey);
    PersistentStage = prefs.GetString(kStagePathKey);
    PersistentConfig = prefs.GetString(kConfigPathKey);

    // Another version's tables may name stages or lack values that this one needs.
    if (CurConfigVersion != BuildInfo::Version()) return;
    // An empty path skips the read, which leaves that table as it was.
    if (!PersistentStage.empty()) StageC::ReadPersistentForm(PersistentStage);
    if (!PersistentConfig.empty()) ExConfig::ReadFormByPersistent(PersistentConfig);
}

void ServerConfigSaveData::SaveServerInfo(std::string_view tag, std::string_view stagePath,
                                          std::string_view configPath) {
    // The stored tag carries the prefix, so a tag "b" is kept and loaded back as "TgaTag:b".
    UseAnalyticsTag = fmt::format("TgaTag:{}", tag);
    Log::Info(UseAnalyticsTag);
    ServerState = true;
    CurConfigVersion = BuildInfo::Version();
    PersistentStage = stagePath;
    PersistentConfig = configPath;

    Prefs& prefs = GetPrefs();
    prefs.SetString(kTagKey, UseAnalyticsTag);
    prefs.SetString(kStagePathKey, PersistentStage);
    prefs.SetString(kConfigPathKey, PersistentConfig);
    prefs.SetString(kStateKey, "true");
    prefs.SetString(kVersionKey, CurConfigVersion);
}

}  // namespace wm
