/*
 * Places the camera rig in front of a face and tweens it to an anchor that CameraPosInfos picks.
 * InitBattleData must come first, since it sets the mode that placing and moving read.
 * InitCallback then opens the view, and the move methods all end in MoveTo. Aiming passes through
 * here too: the equipment camera's event drives the scene camera's scroll.
 */
#include "battle/cameras/BattleCameraRoot.h"

#include "battle/cameras/CameraPosInfos.h"
#include "battle/cameras/PlayerCamera.h"
#include "battle/cameras/SceneCamera.h"
#include "battle/modes/ModelBase.h"
#include "engine/anim/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"

namespace wm {

namespace {

/// How far in front of a face the battle opens.
constexpr float kVersusOpeningMetres = 3, kStageOpeningMetres = 5;

/// A figure's origin is at its feet.
Vec3 MiddleOf(const Object& face) {
    const auto mesh = DrawnMesh(face);
    return mesh ? face.ToWorld(mesh->LocalBounds().Center()) : face.Position();
}

}  // namespace

WINDMARK_COMPONENT(BattleCameraRoot);

void BattleCameraRoot::Describe(Fields& fields) {
    fields.Ref("SceneCamera", mSceneCamera).Ref("PlayerCamera", mPlayerCamera);
}

void BattleCameraRoot::Awake() {
    mPlayerCamera->mEMoveScene.Subscribe(
        this, [this](Vec2 velocity, Vec2 shift) { mSceneCamera->CameraTouchMove(velocity, shift); });
}

void BattleCameraRoot::InitBattleData(ModelBase& model) {
    mCurModel = model;
    // A callback left from an earlier battle must not run at the end of this one's moves.
    mAniFinishCall = nullptr;
    mSceneCamera->InitBattleData();
}

void BattleCameraRoot::InitCallback(Action aniFinishCall) {
    mAniFinishCall = std::move(aniFinishCall);
    InitPos();
}

void BattleCameraRoot::InitPos() {
    const ModelType type = mCurModel->CurModelType();
    const bool isVersus = type == ModelType::PvpRound || type == ModelType::PvpLimit;
    const Vec3 face = MiddleOf(mCurModel->CameraPosManager().GetCameraInitPos(type));
    GetObject().SetPosition(face - kForward * (isVersus ? kVersusOpeningMetres : kStageOpeningMetres));
    mSceneCamera->GetObject().LookAt(face);
}

void BattleCameraRoot::MoveCamera() {
    MoveTo(mCurModel->CameraPosManager().GetDestination(mCurModel->CurModelType()));
}

void BattleCameraRoot::MoveCamera(PlayerType firstShooter, PlayerType shooter) {
    MoveTo(mCurModel->CameraPosManager().GetDestination(firstShooter, shooter));
}

void BattleCameraRoot::MovePvpLimitCamera(BrithType side) {
    MoveTo(mCurModel->CameraPosManager().GetPvpLimitDestination(side));
}

bool BattleCameraRoot::IsMoving() const {
    return Tweens::IsPlaying(GetObject());
}

void BattleCameraRoot::MoveTo(const Object& anchor) {
    const float seconds = mCurModel->CameraPosManager().mMoveTimer;
    // Tweens of an unfinished move would go on pulling the same two objects towards the old
    // anchor.
    Tweens::Kill(GetObject());
    Tweens::Kill(mSceneCamera->GetObject());
    // InitPos turned the scene camera with LookAt. Its own rotation returns to zero during the
    // move, so that at the end the anchor alone sets the view.
    Tweens::RotateLocal(mSceneCamera->GetObject(), {}, seconds);
    Tweens::MoveLocal(GetObject(), anchor.LocalPosition(), seconds);
    // The three tweens last equally long, so the callback hangs on one of them and runs once a
    // move.
    Tweens::RotateLocal(GetObject(), anchor.LocalEuler(), seconds).OnComplete([this] {
        if (mAniFinishCall) mAniFinishCall();
    });
}

}  // namespace wm
