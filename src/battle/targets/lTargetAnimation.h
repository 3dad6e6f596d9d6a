#pragma once

#include "battle/modes/ModelBase.h"
#include "battle/targets/MotionPlayer.h"

namespace wm {

/// A target's motion in a battle. It starts afresh whenever play does, and stands still around each shot.
class lTargetAnimation : public Component {
public:
    void Init(const TargetData& data);
    void AnimationPlay();
    void AnimationStop() { mPlayer.Stop(); }
    void ChnageAniType(AniType type);
    /// Ends the motion for this battle, where it stands.
    void TargetDeath();

private:
    void Update() override;
    void OnDisable() override { TargetDeath(); }

    MotionPlayer mPlayer;
    std::vector<OnceAnimation> OnceAnimationList;
    CircleType mCircleType = CircleType::once;
    Handle<ModelBase> mModel;
    bool mIsPaused = false;
};

}  // namespace wm
