/*
 * Leans the equipment camera in for a draw and, once it has arrived, lets the finger aim. Each
 * aiming frame turns movement into velocity and velocity into lens shift, then raises mEMoveScene
 * so that the scene camera can follow.
 */
#include "battle/cameras/PlayerCamera.h"

#include "battle/BattleConfig.h"
#include "battle/archer/TouchTools.h"
#include "battle/cameras/SceneCamera.h"
#include "engine/anim/Tween.h"
#include "engine/render/Camera.h"
#include "frame/GameDataCenter.h"

namespace wm {

namespace {

/// How far the archer leans in at full draw.
constexpr float kLeanMetres = 0.2f;

}  // namespace

WINDMARK_COMPONENT(PlayerCamera);

void PlayerCamera::Awake() {
    mCamera = Require<Camera>();
    mRestPosition = GetObject().LocalPosition();
}

void PlayerCamera::ChangeState(CameraState state) {
    // A lean still under way would otherwise finish after a reset and switch aiming on again.
    Tweens::Kill(GetObject());
    if (state == CameraState::Nearer) {
        Tweens::MoveLocalZ(GetObject(), kLeanMetres, ZoomSeconds()).With(Ease::Linear).OnComplete([this] {
            mIsTouch = true;
        });
        return;
    }
    mCamera->lensShift = mMoveValue = {};
    GetObject().SetLocalPosition(mRestPosition);
    mIsTouch = false;
}

void PlayerCamera::Update() {
    if (!mIsTouch) return;
    const BattleConfig& config = *BattleConfig::Instance();
    if (GameDataCenter::Instance()->Cheats.noInertia && !TouchTools::TouchIng()) mMoveValue = {};
    mMoveValue =
        glm::clamp(mMoveValue - TouchTools::Position(), -config.mCameraMoveSpeedMax, config.mCameraMoveSpeedMax);
    const Vec2 shift = mCamera->lensShift + mMoveValue * DeltaTime();
    // At a border the shift stops but the velocity does not. The event passes both on, so the
    // scene can scroll by the rest.
    mCamera->lensShift = {config.mXBorderP.Clamp(shift.x), config.mYBorderP.Clamp(shift.y)};
    mEMoveScene(mMoveValue, mCamera->lensShift);
}

}  // namespace wm
