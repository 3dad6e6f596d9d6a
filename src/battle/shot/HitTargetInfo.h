#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace wm {

class Object;
class TargetScoreBase;

/// One shot: where it was aimed, and once it has landed, what it scored.
struct HitTargetInfo {
    int mMasterID = 0;
    Vec3 mHitPos{};
    float mShootDistance = 0;
    float mFlySpeed = 0;
    /// The face that was aimed at, if any.
    Handle<TargetScoreBase> mTarget;
    Handle<Object> mTargetSignal;
    /// Centimetres from the centre of the shooter's own ten-ring face, or -1.
    float mFinalDistance = -1;
    int mRingCount = 0;

    /// Clears all but the shooter.
    void Reset() { *this = {.mMasterID = mMasterID}; }
    void PlayerInit(int masterID, Vec3 hitPos, float shootDistance, float flySpeed, TargetScoreBase* target,
                    Object* signal);
};

}  // namespace wm
