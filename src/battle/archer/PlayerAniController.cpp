/*
 * Keeps the arm's and the bow's animators in the same state and at the same speed, and adds sound
 * and vibration. ChangeBowAni sets the state; when the arm's animation reports IsDrawFull, the
 * flag goes up and the owner's callback runs. Awake has to find the arm's animator before Init,
 * which already uses it.
 */
#include "battle/archer/PlayerAniController.h"

#include "engine/anim/Animator.h"
#include "frame/GameDataCenter.h"
#include "frame/GameLayerType.h"
#include "frame/audio/AudioManager.h"
#include "frame/pool/PoolManager.h"
#include "platform/device/VibratorManager.h"

namespace wm {

WINDMARK_COMPONENT(PlayerAniController);

void PlayerAniController::Awake() {
    GetObject().SetLayerOfTree(GameLayerType::PlayerEquips);
    mAni = Require<Animator>();
    mAni->On("IsDrawFull").Subscribe(this, [this] { IsDrawFull(); });
    mAni->On("IdleEvent").Subscribe(this, [this] { mIsFullDraw = false; });
}

void PlayerAniController::Init(Action drawFullCall, Animator* bow, PlayerType playerType) {
    mDrawFullCall = std::move(drawFullCall);
    mBowAni = bow;
    mCurPlayerType = playerType;
    ChangeBowAni(BowState::Idle);
}

void PlayerAniController::ChangeBowAni(BowState state) {
    // Asking for the current state again keeps the full-draw flag; only a real change drops it.
    if (std::exchange(mBowState, state) != state) mIsFullDraw = false;
    Silence();
    if (state == BowState::DrawBow) PlayAudio(AudioEnum::pkaudio_seReady);
    if (state == BowState::Shoot) {
        PlayAudio(AudioEnum::pkaudio_seShoot);
        Vibrate();
    }

    // Idle plays at speed 1, so the player's draw speed shapes only the other states.
    state == BowState::Idle ? SetSpeed(1) : ChangeAniSpeed();
    for (const auto& animator : {mAni, mBowAni}) {
        if (animator) animator->SetInteger("AniType", static_cast<int>(state));
    }
}

void PlayerAniController::ChangeAniSpeed() {
    SetSpeed(GameDataCenter::Instance()->mPlayerBattleAttributeInfo.CurDrawBowSpeed);
}

void PlayerAniController::SetSpeed(float speed) {
    mAni->Speed = speed;
    if (mBowAni) mBowAni->Speed = speed;
}

void PlayerAniController::IsDrawFull() {
    Vibrate();
    mIsFullDraw = true;
    // The event may come when the state has already moved on. The flag is set even then, so a
    // caller has to check the state beside it, but there is no callback and no breath.
    if (mBowState != BowState::DrawBow) return;
    if (mDrawFullCall) mDrawFullCall();
    AudioManager::Instance()->CreateAudio(AudioEnum::pkaudio_seReadyBreath, true, mSoundChixu.Receiver());
}

void PlayerAniController::Vibrate() const {
    if (mCurPlayerType == PlayerType::Authority) VibratorManager::Instance()->Vibrator(kBowVibrationMs);
}

}  // namespace wm
