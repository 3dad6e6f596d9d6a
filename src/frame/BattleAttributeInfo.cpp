/*
 * Turns the table rows of a bow, an arrow and a sight into the numbers that a shot uses.
 * CalculateBattleAttribute sets them from ids and keeps pointers to the rows; the setters can then
 * overwrite the numbers and leave those pointers as they were.
 */
#include "frame/BattleAttributeInfo.h"

#include <algorithm>

#include "battle/BattleConfig.h"
#include "config/tables/EquipmentTables.h"
#include "config/tables/ExConfig.h"
#include "engine/core/Log.h"

namespace wm {

namespace {

// What the tuning panel may ask for.
constexpr ValueRange kFlySpeeds{10, 100}, kDrawSpeeds{0.1f, 5}, kWindShares{0, 1};
constexpr float kFallbackCameraSpeed = 0.01f;

float PlusPercent(int percent) {
    return 1 + static_cast<float>(percent) * 0.01f;
}

float FlySpeedOf(int power) {
    return PlusPercent(power) * static_cast<float>(ExConfig::mData().arrowFlySpeed);
}

}  // namespace

void BattleAttributeInfo::CalculateBattleAttribute(int bowID, int arrowID, int aimID) {
    if (!BowC::CheckContainsID(bowID)) Log::Error("error Bow ID :{}", bowID);
    CurBowData = &BowC::GetBowById(bowID);
    // Both bow speeds come from the table unclamped here; the limits apply only in their setters.
    CurArrowFlySpeed = FlySpeedOf(CurBowData->power);
    CurDrawBowSpeed = PlusPercent(CurBowData->speed);

    if (!ArrowC::CheckContainsID(arrowID)) Log::Error("error arrowID :{}", arrowID);
    CurArrowData = &ArrowC::GetArrowById(arrowID);
    SetWindResisit(CurArrowData->windResist);

    if (!AimC::CheckContainsID(aimID)) Log::Error("error AimID :{}", aimID);
    CurAimData = &AimC::GetAimById(aimID);
    CurAimValue = CurAimData->parameter;
}

void BattleAttributeInfo::SetingAttribute(float cameraSpeed, int bowPower, int bowSpeed, int arrowWind, int aimValue) {
    SetArrowFlySpeed(bowPower);
    SetDrawBowSpeed(bowSpeed);
    SetWindResisit(arrowWind);
    SetAimValue(aimValue);
    SetCameraSpeed(cameraSpeed);
}

void BattleAttributeInfo::SetArrowFlySpeed(int bowPower) {
    CurArrowFlySpeed = kFlySpeeds.Clamp(FlySpeedOf(bowPower));
}

void BattleAttributeInfo::SetDrawBowSpeed(int bowSpeed) {
    CurDrawBowSpeed = kDrawSpeeds.Clamp(PlusPercent(bowSpeed));
}

void BattleAttributeInfo::SetWindResisit(int arrowWind) {
    // A resistance of 30 leaves 0.7 of the wind. From 100 up nothing is left, and a negative one
    // counts as 0.
    CurWindResist = kWindShares.Clamp(PlusPercent(-arrowWind));
}

void BattleAttributeInfo::SetCameraSpeed(float cameraSpeed) {
    // This goes to the shared battle settings, not to this archer. Zero is kept; only a negative
    // speed takes the fallback.
    BattleConfig::Instance()->mTouchMoveSpeed = cameraSpeed < 0 ? kFallbackCameraSpeed : std::min(cameraSpeed, 1.f);
}

}  // namespace wm
