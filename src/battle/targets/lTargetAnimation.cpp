/*
 * Plays a target's list of motions through one MotionPlayer. Init subscribes to the running model
 * and the game state, the Gameing state starts the list, and Update advances it while mIsPaused is
 * false. TargetDeath undoes the subscriptions.
 */
#include "battle/targets/lTargetAnimation.h"

#include "battle/BattleManager.h"
#include "frame/GameMain.h"

namespace wm {

void lTargetAnimation::Init(const TargetData& data) {
    // Clears what an earlier Init left, so a second call does not subscribe twice.
    TargetDeath();
    OnceAnimationList = data.mOnceAnimationList;
    mCircleType = data.mCircleType;
    if (OnceAnimationList.empty()) return;

    mModel = BattleManager::RunningModel();
    if (mModel) mModel->EChangeAniType.Subscribe(this, [this](AniType type) { ChnageAniType(type); });
    GameMain::ChangeGameStateEvent().Subscribe(this, [this](EGameStateType state) {
        if (state == EGameStateType::Gameing) AnimationPlay();
    });
}

void lTargetAnimation::AnimationPlay() {
    mIsPaused = false;
    mPlayer.Play(GetObject(), OnceAnimationList, mCircleType);
}

void lTargetAnimation::ChnageAniType(AniType type) {
    // Kill leaves the flag alone; Pause sets it and other types clear it.
    if (type != AniType::Kill) mIsPaused = type == AniType::Pause;
}

void lTargetAnimation::TargetDeath() {
    mPlayer.Abandon();
    GameMain::ChangeGameStateEvent().Unsubscribe(this);
    if (mModel) mModel->EChangeAniType.Unsubscribe(this);
}

void lTargetAnimation::Update() {
    if (!mIsPaused) mPlayer.Advance(DeltaTime());
}

}  // namespace wm
