/*
 * Simulates a player's progress by writing to the profile directly, without playing any battle.
 * Passing a stage books its stars, coins and experience, then tries one purchase from the sorted
 * wishes. All state lives in the shared player profile, so each call builds on the ones before it,
 * and stages must be passed in the order in which they would be played.
 */
#include "journeys/Career.h"

#include "config/tables/ItemId.h"
#include "config/tables/RewardTables.h"
#include "config/tables/StageTables.h"
#include "progress/SaveManager.h"
#include "progress/stages/StageInforManager.h"

namespace wm::Career {
namespace {

constexpr int kStarsEarned = 2;

// Experience is kept as the remainder within the current level. With 80 held, 50 gained and a
// level that needs 100, the player rises one level and keeps 30.
void GainExperience(int experience) {
    experience += Player().GetPlayerNowEXP();
    // A lambda, so that each use reads the row of the level reached by then.
    const auto level = [] { return LevelUpC::mLevel()[Player().GetPlayerLevel()]; };
    while (experience >= level().exp) {
        experience -= level().exp;
        // Paid before the level is raised, because the reward belongs to the row of the level
        // being left.
        Profile().AddCurrency(level().rewardId, level().number, false);
        Player().SetPlayerLevel(Player().GetPlayerLevel() + 1);
    }
    Player().SetPlayerNowEXP(experience);
}

// Buys at most one piece: the first in the order of wishes whose gold and diamond prices are both
// covered.
bool BuyAnUpgrade() {
    for (const IEquipmentBaseInfo* piece : Wishes()) {
        if (piece->goldPrice > Player().PlayerMoney || piece->diamondPrice > Player().PlayerDiamond) continue;
        Profile().AddCurrency(ItemId::kCoins, -piece->goldPrice, false);
        Profile().AddCurrency(ItemId::kDiamonds, -piece->diamondPrice, false);
        Player().UnlockEquipmentSaveData.AddUnlockEquipment(*piece);
        // Putting the piece to use raises the bar for its type, so the next list of wishes holds
        // only what beats it.
        Profile().SetPlayerNowChoose(piece->Type(), piece->id);
        return true;
    }
    return false;
}

}  // namespace

std::vector<int> StagesOf(int chapter) {
    std::vector<int> indices;
    for (int place = 1; place <= MapStarsC::GetDataById(chapter).mapStageNumber; ++place) {
        indices.push_back(StageInforManager::GetStageIDByIndex(place, chapter));
    }
    return indices;
}

EquipmentList Wishes() {
    EquipmentList wishes;
    for (const EquipmentType type : EquipmentTables::kTypes) {
        const int inUse = EquipmentTables::Get(type, Player().NowChoose(type))->value;
        for (const IEquipmentBaseInfo* piece : EquipmentTables::OfType(type)) {
            if (piece->value > inUse && piece->CostType() != EquipmentCostType::VIP) wishes.push_back(piece);
        }
    }
    // Pieces of equal value keep the order of the types and tables.
    std::ranges::stable_sort(wishes, {}, &IEquipmentBaseInfo::value);
    return wishes;
}

bool Pass(int stageIndex) {
    const CoinData& pay = CoinC::mCoins()[StageC::GetStageID({}, stageIndex)];
    StageInforManager::SetStageStar(stageIndex, kStarsEarned, true);
    Profile().AddCurrency(ItemId::kCoins, pay.sliver, false);
    // Level rewards must be in the wallet before shopping, as they may pay for the upgrade.
    GainExperience(pay.exp);
    return BuyAnUpgrade();
}

void AdvanceTo(int chapter) {
    for (int earlier = 1; earlier < chapter; ++earlier) {
        for (const int index : StagesOf(earlier)) Pass(index);
    }
}

}  // namespace wm::Career
