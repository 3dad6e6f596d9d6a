#pragma once

namespace wm {

struct AimData;
struct ArrowData;
struct BowData;

/// What an archer's bow, arrow and sight mean for the shot.
struct BattleAttributeInfo {
    const BowData* CurBowData = nullptr;
    const ArrowData* CurArrowData = nullptr;
    const AimData* CurAimData = nullptr;
    /// Metres a second.
    float CurArrowFlySpeed = 0;
    float CurDrawBowSpeed = 1;
    /// The share of the wind that moves the aim.
    float CurWindResist = 1;
    /// The scene camera's sensor width at full zoom, in millimetres.
    float CurAimValue = 36;

    /// An id that its table lacks is logged, and the first row serves.
    void CalculateBattleAttribute(int bowID, int arrowID, int aimID);

    /// The tuning panel's overrides, in the tables' units. They are held within playable limits.
    void SetingAttribute(float cameraSpeed, int bowPower, int bowSpeed, int arrowWind, int aimValue);
    void SetArrowFlySpeed(int bowPower);
    void SetDrawBowSpeed(int bowSpeed);
    void SetWindResisit(int arrowWind);
    void SetAimValue(int aimValue) { CurAimValue = static_cast<float>(aimValue); }
    void SetCameraSpeed(float cameraSpeed);
};

}  // namespace wm
