/*
 * Keeps one shared record of tuning values and fills it from a table. ReadForm builds a complete
 * new record and assigns it over the shared one, which mData hands out by reference. Until the
 * first ReadForm, each value is 0, so code that depends on the tuning has to run after it.
 */
#pragma once

#include "config/reader/ReadTable.h"
#include "engine/scene/World.h"

namespace wm {

/// Single-valued tuning that is the same for every player; assets/tables/constConfigInfo.tsv explains each value.
struct ConstConfigData {
    int freeInterStageSum = 0;
    int basicHP = 0;
    int hpRecoverTime = 0;
    int freeBow = 0;
    int freeArrow = 0;
    int freeAim = 0;
    int dailyLevel = 0;
    int diamondTurnPlateCost = 0;
    int targetFlickerCount = 0;
    // The only value here that may have a fraction; the others are whole numbers.
    float targetFlickerTimer = 0;
    int vipHpincrease = 0;
    int turnplateFreePrizeNumber = 0;
    int turnplateDiamonPrizeNumber = 0;
    int turnplateCost199PrizeNumber = 0;
    int turnplateCost499PrizeNumber = 0;
    int tipShowTime = 0;
    int tipsShowFinshTime = 0;
    int adventurerUnlockClassic = 0;
    int adventurerUnlockAdventure = 0;
    int pveTutorialClassicID = 0;
    int pveTutorialAdventrueID = 0;
    int classicStageNumber = 0;
    int adventureStageNumber = 0;
    int luckyTimeIncreaseRewardRare = 0;
    int luckyTimeBaseRewardLocation = 0;
    int luckyTimeBaseIncreaseRewardRare = 0;
    int luckySpinStopIcreaseRewardRand = 0;
    int maximumMapLevels = 0;
    // Names each field above once, in the order of declaration. A new field has to be added in
    // both places, since a declaration alone does not put it in this list.
    WM_COLUMNS(freeInterStageSum, basicHP, hpRecoverTime, freeBow, freeArrow, freeAim, dailyLevel, diamondTurnPlateCost,
               targetFlickerCount, targetFlickerTimer, vipHpincrease, turnplateFreePrizeNumber,
               turnplateDiamonPrizeNumber, turnplateCost199PrizeNumber, turnplateCost499PrizeNumber, tipShowTime,
               tipsShowFinshTime, adventurerUnlockClassic, adventurerUnlockAdventure, pveTutorialClassicID,
               pveTutorialAdventrueID, classicStageNumber, adventureStageNumber, luckyTimeIncreaseRewardRare,
               luckyTimeBaseRewardLocation, luckyTimeBaseIncreaseRewardRare, luckySpinStopIcreaseRewardRand,
               maximumMapLevels)
};

struct ConstConfig {
    static ConstConfigData& mData() { return Shared<ConstConfigData>(); }
    static void ReadForm(std::string_view formName) {
        // The assignment happens in place, so a reference taken earlier from mData stays valid and
        // sees the new values.
        mData() = ReadTable::ReadConstFormByResources<ConstConfigData>(formName);
    }
};

}  // namespace wm
