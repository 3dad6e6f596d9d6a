#pragma once

#include <filesystem>
#include <string_view>

#include "config/reader/Columns.h"

namespace wm {

/// Single-valued tuning that a downloaded variant can replace; assets/tables/ExConfigForm.tsv explains each value.
struct ExConfigData {
    int freeInterStageSum = 0;
    int evaluateStageSum = 0;
    int unlockClassic = 0;
    int unlockAdventure = 0;
    int unlockRound = 0;
    int unlockRush = 0;
    int freeTurnPlateTimes = 0;
    int freeTurnPlateCd = 0;
    float windCoefficient = 0;
    int arrowFlySpeed = 0;
    int rvLoadGameTimes = 0;
    int swtichPreMatchReward = 0;
    int lvPreMatchReward = 0;
    int teachingStageType = 0;
    int syncSwitch = 0;
    int adPveEnd = 0;
    int adPvpRushEnd = 0;
    int adPvpRoundEnd = 0;
    int adFreeCoin = 0;
    int adSevenDay = 0;
    int ad30Day = 0;
    int adLuckyWheel = 0;
    int adPvpFreeEnter = 0;
    int adPvpLoseCoin = 0;
    int adPvpWinCoin = 0;
    int adPveGetEnergy = 0;
    int adPveStartLucky = 0;
    int adPveGetTime = 0;
    int adPveGetRow = 0;
    int adPveEndDouble = 0;
    int luckySpinSwitch = 0;
    int luckyTimeAdDoubleIdSwitch = 0;
    WM_COLUMNS(freeInterStageSum, evaluateStageSum, unlockClassic, unlockAdventure, unlockRound, unlockRush,
               freeTurnPlateTimes, freeTurnPlateCd, windCoefficient, arrowFlySpeed, rvLoadGameTimes,
               swtichPreMatchReward, lvPreMatchReward, teachingStageType, syncSwitch, adPveEnd, adPvpRushEnd,
               adPvpRoundEnd, adFreeCoin, adSevenDay, ad30Day, adLuckyWheel, adPvpFreeEnter, adPvpLoseCoin,
               adPvpWinCoin, adPveGetEnergy, adPveStartLucky, adPveGetTime, adPveGetRow, adPveEndDouble,
               luckySpinSwitch, luckyTimeAdDoubleIdSwitch)
};

class ExConfig {
public:
    static ExConfigData& mData();
    static bool IsPersistent();
    /// Does nothing once a downloaded copy is in force.
    static void ReadFormByResources(std::string_view formName);
    /// False, with the values in force kept, when the file is not a whole table.
    static bool ReadFormByPersistent(const std::filesystem::path& path);
    static void Callback(std::string_view text);
    /// The kind of ad that a placement's value asks for: 1 a rewarded video, otherwise 2, an interstitial.
    static int GetAdsTypeByConfig(int placement) { return placement == 1 ? 1 : 2; }
};

}  // namespace wm
