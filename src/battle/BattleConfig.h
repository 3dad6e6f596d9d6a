#pragma once

#include "engine/scene/Singleton.h"

namespace wm {

struct ValueRange {
    float mMin = 0, mMax = 0;

    float Clamp(float value) const { return glm::clamp(value, mMin, mMax); }
};

/// The battle's tuning. It lives on the battle manager's object.
class BattleConfig : public Singleton<BattleConfig> {
public:
    /// How far the scene scrolls sideways with no zoom.
    static constexpr float kSceneBorder = 0.7f;

    /// The lens shifts of the equipment camera (P) and of the scene camera (S). The sight sets `mXBorderS`.
    ValueRange mXBorderP{-0.07f, 0.34f}, mYBorderP{-0.5f, 0.66f};
    ValueRange mXBorderS{-1, kSceneBorder}, mYBorderS{-0.6f, 0.1f};
    /// The aim's velocity that one pixel of the finger's movement adds, and the most pixels that count in a frame.
    float mTouchMoveSpeed = 0.002f;
    int mTouchMax = 40;
    float mCameraMoveSpeedMax = 0.7f;
    /// The scene camera's sensor width at rest, in millimetres.
    float mSceneCameraSensor = 36;
    /// Seconds of the zoom at a draw speed of 1.
    float mCameraDrawTimer = 0.5f;

    /// What a resurrection gives: arrows, or seconds.
    int mResurrectArrowSum = 2, mResurrectTimerSum = 15;
    /// Resurrections in a battle, and how many of them are free for a VIP.
    int mResurrectMax = 2, mVIPResurrectMax = 1;
};

}  // namespace wm
