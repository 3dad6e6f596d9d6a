#pragma once

#include "engine/core/Math.h"

namespace wm {

struct WindInfo {
    float mWindForce = 0;
    /// Degrees counter-clockwise; 0 blows to the right of the screen.
    int mAngle = 0;
};

/// The battle's wind, which moves the aim by a number of pixels.
class WindManager {
public:
    void ResetWindOffeset(int windLevel);
    /// For the test mode: a given force, at the tuning panel's angle.
    void TestResetWindOffeset(float force);

    Vec3 CurWindOffset() const { return mCurWindOffset; }
    const WindInfo& CurWindInfo() const { return mCurWindInfo; }

private:
    void Blow(WindInfo wind, float coefficient);

    Vec3 mCurWindOffset{};
    WindInfo mCurWindInfo;
};

}  // namespace wm
