#pragma once

#include "battle/targets/MotionPlayer.h"
#include "engine/scene/Component.h"

namespace wm {

/// The motion of a target that is being edited, previewed by the battle's own player.
class NewAnimationEditor : public Component {
public:
    void AnimationPlay() { mPlayer.Play(GetObject(), OnceAnimationList, circleType); }
    /// Puts the target back where the preview found it.
    void AnimationStop() { mPlayer.Stop(); }
    bool Is_Moving() const { return mPlayer.IsMoving(); }
    int NowAnimationID() const { return mPlayer.NowAnimationID(); }

    /// Orders the steps by the digits of `StrNewList`: "312" plays the third first. A digit may repeat a step or leave
    /// one out. False, with nothing changed, when a character is not the number of a step.
    bool SetNewList();

    std::vector<OnceAnimation> OnceAnimationList;
    CircleType circleType = CircleType::Loop;
    std::string StrNewList;

private:
    void Update() override { mPlayer.Advance(DeltaTime()); }

    MotionPlayer mPlayer;
};

}  // namespace wm
