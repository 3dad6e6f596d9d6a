/*
 * Draws the equipment and currencies offered before a stage from one reward table. Pieces are
 * judged against what the player has in use, so better equipment leaves fewer of them to offer.
 * The slot machine's pieces are drawn evenly, with the rate only barring rows at zero, while the
 * single reward is weighted by the rates.
 */
#include "progress/equipment/EquipmentManager.h"

#include "config/tables/ItemId.h"
#include "progress/SaveManager.h"

namespace wm::EquipmentManager {
namespace {

bool IsCurrency(const PreMatchRewardData& reward) {
    return reward.value == 0;
}

/// A piece of equipment worth at least `gain` more than the one of its type in use.
bool Gains(const PreMatchRewardData& reward, int gain) {
    const EquipmentType type = GetEquipmentType(reward.item);
    if (type == EquipmentType::None) return false;
    // With a piece of value 30 in use and a gain of 5, 35 passes and 34 does not.
    return reward.value >= EquipmentTables::Get(type, Player().NowChoose(type))->value + gain;
}

Rewards DrawEquipment(int count, int gain) {
    Rewards pieces = PreMatchRewardC::mRewards().Where(
        [gain](const PreMatchRewardData& reward) { return reward.rate != 0 && Gains(reward, gain); });
    GetRandom().Shuffle(pieces);
    // The clamp turns a request below zero into none, and one beyond the fitting pieces into all
    // of them.
    pieces.resize(std::clamp(count, 0, static_cast<int>(pieces.size())));
    return pieces;
}

}  // namespace

EquipmentType GetEquipmentType(int id) {
    return id < ItemId::kEquipmentRange ? EquipmentType::None : EquipmentTables::NearestType(id);
}

const IEquipmentBaseInfo* GetEquipmentById(int id) {
    return EquipmentTables::Get(GetEquipmentType(id), id);
}

Rewards RandomSlotEquipments(int equipmentNumber, int minValue, int specialValue) {
    Rewards cells = DrawEquipment(equipmentNumber - 1, minValue + 1);
    std::ranges::copy(PreMatchRewardC::mRewards().Where(IsCurrency), std::back_inserter(cells));
    // A draw of its own, so it may repeat a piece from above, or add nothing when no piece gains
    // enough.
    std::ranges::copy(DrawEquipment(1, specialValue), std::back_inserter(cells));
    return cells;
}

const PreMatchRewardData* PrematchRandomReward() {
    const Rewards candidates = PreMatchRewardC::mRewards().Where(
        [](const PreMatchRewardData& reward) { return IsCurrency(reward) || Gains(reward, 1); });
    int total = 0;
    for (const PreMatchRewardData* reward : candidates) total += reward->rate;
    return GetByValue(candidates, GetRandom().Int(1, total));
}

const PreMatchRewardData* GetByValue(const Rewards& rewards, int randomRate) {
    for (const PreMatchRewardData* reward : rewards) {
        // With rates 10, 30 and 60, a value of 25 leaves 15 and then -15, which picks the second
        // row.
        randomRate -= reward->rate;
        if (randomRate <= 0) return reward;
    }
    return rewards.empty() ? nullptr : rewards.front();
}

}  // namespace wm::EquipmentManager
