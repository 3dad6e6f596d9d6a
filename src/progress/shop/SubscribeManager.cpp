/*
 * Keeps the VIP status, the daily reward and the equipment trial in the key-value store, with no
 * state in memory. Dates decide when a new day allows another reward or ends a trial. Ending a
 * trial, by a new day or by losing the status, puts the replaced piece back.
 */
#include "progress/shop/SubscribeManager.h"

#include "config/tables/ItemId.h"
#include "config/tables/RewardTables.h"
#include "progress/SaveManager.h"
#include "progress/profile/Stored.h"

namespace wm::SubscribeManager {

bool IsSubscribed() {
    return GetPrefs().GetInt(SubscribeStatusKey) == kActive;
}

void SetSubscribeStatus(int status) {
    GetPrefs().SetInt(SubscribeStatusKey, status);
    if (status != kActive) ClearTryInfo();
}

bool HaveGetEverydayReward() {
    // Without a date the reward counts as unclaimed.
    return !Stored::IsNewDaySince(Stored::Date(EveryDayRewardLastDateKey));
}

void GetEverydayReward() {
    if (HaveGetEverydayReward() || !IsSubscribed()) return;
    const Prefs::Transaction claimed(GetPrefs());
    // The date is written in the same transaction as the rewards, so claim and goods belong
    // together.
    Stored::SetDate(EveryDayRewardLastDateKey, Now());
    for (const VIPDailyRewardData& reward : VIPDailyRewardC::mRewards()) {
        if (reward.rewardID == ItemId::kDiamondWheelSpin) {
            Profile().AddOneChanceToTheDiamondWheel(reward.rewardNumber);
        } else {
            Profile().AddCurrency(reward.rewardID, reward.rewardNumber, true);
        }
    }
}

bool CanTryEquipmentToday() {
    // Must come first, or yesterday's trial would still block today's.
    ResetTryEquipmentInfo();
    return CurrentTryEquipment() == 0;
}

int CurrentTryEquipment() {
    return GetPrefs().GetInt(CurrentTryEquipmentIDKey);
}

void TryEquipment(int trialID, int replacedID) {
    const Prefs::Transaction lent(GetPrefs());
    GetPrefs().SetInt(OriginalEquipmentIDKey, replacedID);
    GetPrefs().SetInt(CurrentTryEquipmentIDKey, trialID);
}

void ResetTryEquipmentInfo() {
    const auto lastCheck = Stored::Date(TryEquipmentLastDateKey);
    if (!Stored::IsNewDaySince(lastCheck)) return;
    const Prefs::Transaction newDay(GetPrefs());
    Stored::SetDate(TryEquipmentLastDateKey, Now());
    // The very first check only notes the date, as there is no earlier day whose trial could end.
    if (lastCheck) ClearTryInfo();
}

void ClearTryInfo() {
    GetPrefs().SetInt(CurrentTryEquipmentIDKey, 0);
    const int replacedID = GetPrefs().GetInt(OriginalEquipmentIDKey);
    // 0 means that there is no piece to go back to. It is set again below, so a repeated call
    // leaves the player's later choice alone.
    if (replacedID == 0) return;
    Profile().SetPlayerNowChoose(GetEquipmentType(replacedID), replacedID);
    GetPrefs().SetInt(OriginalEquipmentIDKey, 0);
}

}  // namespace wm::SubscribeManager
