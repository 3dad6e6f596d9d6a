#pragma once

#include "config/tables/EquipmentTables.h"

/// VIP status, and its daily reward and daily trial of one piece of equipment.
namespace wm::SubscribeManager {

inline constexpr std::string_view SubscribeStatusKey = "SubscribeStatus";
inline constexpr std::string_view EveryDayRewardLastDateKey = "EveryDayRewardLastDate";
inline constexpr std::string_view CurrentTryEquipmentIDKey = "CurrentTryEquipmentID";
inline constexpr std::string_view OriginalEquipmentIDKey = "OriginalEquipmentID";
inline constexpr std::string_view TryEquipmentLastDateKey = "TryEquipmentLastDate";
inline constexpr int kActive = 1;

bool IsSubscribed();
/// Any status but `kActive` also ends the trial.
void SetSubscribeStatus(int status);

bool HaveGetEverydayReward();
/// Does nothing without VIP, or a second time in a day.
void GetEverydayReward();

bool CanTryEquipmentToday();
/// The id of the piece on trial, or 0.
int CurrentTryEquipment();
/// Notes the trial; the caller then chooses the piece.
void TryEquipment(int trialID, int replacedID);
/// Ends a trial of an earlier day.
void ResetTryEquipmentInfo();
/// Ends the trial and goes back to the piece that it replaced.
void ClearTryInfo();

inline EquipmentType GetEquipmentType(int id) {
    return EquipmentTables::NearestType(id);
}

}  // namespace wm::SubscribeManager
