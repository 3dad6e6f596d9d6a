#pragma once

#include "battle/PrefabLoans.h"
#include "battle/archer/PlayerType.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace wm {

class Animator;

/// The tick that the player feels at full draw, at the release and when a draw is stopped.
inline constexpr int kBowVibrationMs = 50;

/// On the arm: plays its animation and the bow's together, with the sounds of the draw.
class PlayerAniController : public Component {
public:
    /// `bow` may be null.
    void Init(Action drawFullCall, Animator* bow, PlayerType playerType);
    void ChangeBowAni(BowState state);
    /// Plays at the player's draw speed.
    void ChangeAniSpeed();
    /// Ends the held breath, as the arm is put away.
    void Silence() { mSoundChixu.ReturnAll(); }

    bool IsFullDraw() const { return mIsFullDraw; }
    BowState CurBowState() const { return mBowState; }

private:
    void Awake() override;
    void IsDrawFull();
    void SetSpeed(float speed);
    void Vibrate() const;

    Handle<Animator> mAni, mBowAni;
    Action mDrawFullCall;
    PlayerType mCurPlayerType = PlayerType::Non;
    BowState mBowState = BowState::Idle;
    bool mIsFullDraw = false;
    /// The breath that is heard at full draw.
    PrefabLoans mSoundChixu;
};

}  // namespace wm
