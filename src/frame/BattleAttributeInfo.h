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
};

}  // namespace wm
