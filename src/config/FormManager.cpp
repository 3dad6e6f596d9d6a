/*
 * Loads the packaged tables one after another and logs the time taken. Each holder is given the
 * name of its form and reads it by itself. This belongs before the server's files are read:
 * ServerConfigDownFileManager later replaces some of the same tables, and a repeat here would put
 * the packaged base table back in force.
 */
#include "config/FormManager.h"

#include <chrono>

#include "config/download/BaseConfigC.h"
#include "config/language/LanguageC.h"
#include "config/tables/ConstConfig.h"
#include "config/tables/EquipmentTables.h"
#include "config/tables/ExConfig.h"
#include "config/tables/RewardTables.h"
#include "config/tables/ShopTables.h"
#include "config/tables/SignInRewardC.h"
#include "config/tables/StageTables.h"
#include "config/tables/VersusTables.h"
#include "config/tables/WheelTables.h"
#include "config/tables/WindTables.h"
#include "engine/core/Log.h"

namespace wm::FormManager {

void ReadFroms() {
    // A steady clock never runs backwards, so a change of the device's time cannot distort the
    // total.
    const auto start = std::chrono::steady_clock::now();

    // This read also empties ExConfigs, so there is no variant to draw until the server's base
    // file is taken.
    BaseConfigC::ReadForm("baseConfigForm");
    ConstConfig::ReadForm("constConfigInfo");
    ExConfig::ReadFormByResources("ExConfigForm");
    StageC::ReadForm("StageForm");
    AiInfoC::ReadForm("aiInfo");
    AimC::ReadForm("aim");
    BoxStageC::ReadForm("boxStage");
    BoxRewardC::ReadForm("boxReward");
    QuiverData_IAPC::ReadForm("QuiverData_IAP");
    ArrowC::ReadForm("arrow");
    BowC::ReadForm("bow");
    CoinC::ReadForm("coin");
    RewardC::ReadForm("reward");
    SignInRewardC::ReadForm("monthReward");
    SevenDaySignInRewardC::ReadForm("7daysReward");
    GiftDataC::ReadForm("GiftReward");
    LanguageC::ReadForm("Language");
    LevelUpC::ReadForm("levelUp");
    IdForPropC::ReadForm("idForProp");
    PvpFieldInfoC::ReadForm("pvpFieldInfo");
    TurnplateRewardC::ReadForm("turnplateReward");
    SpecialStageInfoC::ReadForm("SpecialStageInfo");
    WindLevelC::ReadForm("WindLevel");
    PvpWindIgnoreAngle::ReadForm("PvpWindIgnoreAngle");
    VIPDailyRewardC::ReadForm("vipDailyReward");
    AiPowerRushC::ReadForm("aiPowerRush");
    AiPowerRoundC::ReadForm("aiPowerRound");
    PackInfoDataC::ReadForm("packInfo");
    TipsInfoC::ReadForm("tipsInfo");
    PreMatchRewardC::ReadForm("preMatchReward");
    DailyTasksC::ReadForm("taskInfo");
    MapStarsC::ReadForm("mapStars");

    // Dividing two durations gives a whole count, so 12.7 ms is logged as 12.
    Log::Info("total: {0} ms", (std::chrono::steady_clock::now() - start) / std::chrono::milliseconds(1));
}

}  // namespace wm::FormManager
