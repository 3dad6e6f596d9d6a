/*
 * Turns a wind's force and angle into the offset that moves the aim, and keeps both together so
 * that they agree.
 */
#include "battle/shot/WindManager.h"

#include "battle/TuningPanel.h"
#include "config/tables/ExConfig.h"
#include "config/tables/WindTables.h"

namespace wm {

void WindManager::ResetWindOffeset(int windLevel) {
    const WindLevelData& level = WindLevelC::GetDataByLevel(windLevel);
    Blow({GetRandom().Float(level.limitDown, level.limitUp), PvpWindIgnoreAngle::GetAngle()},
         ExConfig::mData().windCoefficient);
}

void WindManager::TestResetWindOffeset(float force) {
    const TuningPanel* tuning = TuningPanel::InTestMode();
    // A coefficient of 1 leaves the configured one out, so the given force counts in full.
    Blow({force, tuning ? tuning->WindAngle() : PvpWindIgnoreAngle::GetAngle()}, 1);
}

void WindManager::Blow(WindInfo wind, float coefficient) {
    constexpr float kPixelsPerForce = 10;
    const float angle = glm::radians(static_cast<float>(wind.mAngle));
    mCurWindInfo = wind;
    // Force 2 at 90 degrees with coefficient 1 gives 20 pixels straight up.
    mCurWindOffset = Vec3(std::cos(angle), std::sin(angle), 0) * wind.mWindForce * coefficient * kPixelsPerForce;
}

}  // namespace wm
