/*
 * Turns touches into a draw, an aim and a shot. While mIsDraw is set, Update starts a draw on a
 * touch, and on release LetGo shoots, cancels or stops it. ShootArrow tells the mode, then sends
 * the arrow and the camera along one ray through the sight. The hit comes back through
 * ArrowHitCall, which reports it to the mode and queues the score's sound. A shot clears mIsDraw,
 * so ReadyShoot has to be called before the next one.
 */
#include "battle/archer/PlayerAuthority.h"

#include "battle/TuningPanel.h"
#include "battle/archer/PlayerAniController.h"
#include "battle/archer/TouchTools.h"
#include "battle/cameras/ArrowCameraLogic.h"
#include "battle/cameras/BattleCameraRoot.h"
#include "battle/cameras/PlayerCamera.h"
#include "battle/cameras/SceneCamera.h"
#include "battle/modes/ModelBase.h"
#include "battle/shot/ArrowLogic.h"
#include "battle/targets/TargetScoreBase.h"
#include "battle/targets/TargetSound.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "frame/GameDataCenter.h"
#include "frame/GameLayerType.h"
#include "frame/audio/AudioManager.h"
#include "frame/pool/PoolManager.h"
#include "platform/device/VibratorManager.h"

namespace wm {

namespace {

/// The arrow is aimed through what it can pierce; the camera stops at the first thing in the way.
constexpr std::uint32_t kArrowRayLayerMask = MaskOf(GameLayerType::BattleWall, GameLayerType::Impenetrable);
constexpr std::uint32_t kCameraRayLayerMask = kArrowRayLayerMask | MaskOf(GameLayerType::Pierce);
/// How far an arrow flies that is aimed at nothing at all.
constexpr float kLostArrowMetres = 60;
constexpr float kLaunchMetres = 0.5f;
constexpr Vec3 kEffectOffset{0, 0, 0.5f};

float ArrowFlySpeed() {
    return GameDataCenter::Instance()->mPlayerBattleAttributeInfo.CurArrowFlySpeed;
}

// A ray that meets nothing yields a point 60 metres along it and no object, so callers can use
// point and distance without a check, and FaceOf gives null.
RayHit HitOrFarAway(const Ray& ray, std::uint32_t layers) {
    return Physics::Raycast(ray, layers)
        .value_or(RayHit{.point = ray.At(kLostArrowMetres), .distance = kLostArrowMetres});
}

TargetScoreBase* FaceOf(const RayHit& hit) {
    return hit.object ? hit.object->Get<TargetScoreBase>() : nullptr;
}

// Only a Ring10 face gets the sound that depends on the rings. Anything else plays the TargetSound
// found from the touched object upwards, and is silent if there is none.
void PlayHitSound(const HitTargetInfo& hit, const Object* touched) {
    if (hit.mTarget && hit.mTarget->ScoreType() == TargetScoreType::Ring10) {
        AudioManager::Instance()->PlayHitAudio(hit.mRingCount);
    } else if (TargetSound* sound = touched ? touched->GetInParents<TargetSound>() : nullptr) {
        sound->PlaySound(ETargetSoundType::Hit);
    }
}

}  // namespace

WINDMARK_COMPONENT(PlayerAuthority);

void PlayerAuthority::InitAuthority(ModelBase& model, BattleRecord record) {
    // Stores the model, which LinkCameras reads next.
    Init(model, std::move(record));
    LinkCameras();
    EquipFromProfile();
}

void PlayerAuthority::LinkCameras() {
    SceneCamera& scene = mCurModel->BattleCamera().CurSceneCamera();
    PlayerCamera& equips = mCurModel->BattleCamera().CurPlayerCamera();
    // Without this, a second InitAuthority would subscribe the cameras twice.
    mEChangeBowState.Clear();
    mEChangeBowState.Subscribe(&scene, [&scene](CameraState state) { scene.ChangeBowState(state); });
    mEChangeBowState.Subscribe(&equips, [&equips](CameraState state) { equips.ChangeState(state); });
}

void PlayerAuthority::Update() {
    // There is no arm animator until the arm has loaded, nor after GameOver, so touches do nothing
    // then.
    if (!mArmAnimator || !IsInPlay()) return;
    CheckAim();
    if (mIsDraw && TouchTools::TouchBegin()) mArmAnimator->ChangeBowAni(BowState::DrawBow);
    if (TouchTools::TouchEnd()) LetGo();
}

/// Tells a tutorial when the drawn bow's aim comes onto a face and when it leaves it.
void PlayerAuthority::CheckAim() {
    if (TuningPanel* tuning = TuningPanel::InTestMode()) {
        tuning->SetDistance(HitOrFarAway(RayThrough(SightPoint()), kCameraRayLayerMask).distance);
    }
    const ModelType mode = mCurModel->CurModelType();
    if (mode != ModelType::TutorialStage && mode != ModelType::AdventrueTutorial) return;
    if (!mArmAnimator->IsFullDraw() || mArmAnimator->CurBowState() != BowState::DrawBow) return;

    // The ray includes the wind, so the tutorial reacts to where the arrow would go and not to
    // where the sight points.
    const bool onFace = FaceOf(HitOrFarAway(ShotRay(), kArrowRayLayerMask));
    // Only a change is passed on: an aim that rests on a face for 100 frames calls
    // FindTarget(true) once.
    if (std::exchange(mCurTutorialState, onFace) != onFace) mCurModel->FindTarget(onFace);
}

void PlayerAuthority::LetGo() {
    if (!mCurModel->IsCanDraw || mArmAnimator->CurBowState() != BowState::DrawBow) return;
    mCurTutorialState = false;
    // Letting go too early leaves mIsDraw set, so the next touch can draw again.
    if (!mArmAnimator->IsFullDraw()) return mArmAnimator->ChangeBowAni(BowState::CancelDrawBow);
    if (!mCurArrow) Log::Warning("Arrow is null");
    // While the rig is still on its way back to the archer, there is no sight on the screen to shoot by.
    if (!mCurArrow || !mTargetSignal || mCurModel->BattleCamera().IsMoving()) return StopDraw();

    // Keeps touches during the flight from starting another draw; ReadyShoot sets it again.
    mIsDraw = false;
    mArmAnimator->ChangeBowAni(BowState::Shoot);
    ShootArrow();
}

Vec2 PlayerAuthority::SightPoint() const {
    // The bow is seen through the equipment camera and the stage through the scene camera. The
    // screen point is what joins them: it is projected by the first here and cast by the second in
    // RayThrough.
    return mCurModel->BattleCamera().CurPlayerCamera().CurCamera().WorldToScreenPoint(mAimAnchor->Position());
}

Ray PlayerAuthority::RayThrough(Vec2 screenPoint) const {
    return mCurModel->BattleCamera().CurSceneCamera().CurCamera().ScreenPointToRay(screenPoint);
}

Ray PlayerAuthority::ShotRay() const {
    // The wind moves the point on the screen before the ray is cast, so the same offset shifts the
    // hit further on a distant target than on a near one.
    return RayThrough(SightPoint() + Vec2(mCurModel->CurWindOffset()));
}

void PlayerAuthority::ShootArrow() {
    mCurModel->Shoot(*this);
    mCurModel->EChangeAniType(AniType::Pause);
    // Taken once, and before the archer's rotation is reset below, so that arrow and camera both
    // follow the line of aim at the release.
    const Ray ray = ShotRay();
    ArrowToMovePos(ray);
    CameraToMovePos(ray);
    GetObject().SetLocalEuler({});
}

void PlayerAuthority::ArrowToMovePos(const Ray& ray) {
    const RayHit aim = HitOrFarAway(ray, kArrowRayLayerMask);
    // As a child of what was hit, the marker moves along with a target that moves during the
    // flight.
    mTargetSignal->SetParent(aim.object);
    mTargetSignal->SetPosition(aim.point);
    // The view cuts to the arrow now. Leaving from the line of aim, it meets just what the sight showed.
    mCurArrow->GetObject().SetPosition(ray.At(kLaunchMetres));

    HitTargetInfo shot;
    shot.PlayerInit(PlayerID(), aim.point, aim.distance, ArrowFlySpeed(), FaceOf(aim), mTargetSignal);
    mCurArrow->InitFly(shot,
                       WhileAlive([this](const HitTargetInfo& hit, Object* touched) { ArrowHitCall(hit, touched); }));
}

void PlayerAuthority::CameraToMovePos(const Ray& ray) {
    // This mask also stops at Pierce. With a pierceable board at 20 metres and a face at 30, the
    // camera gets 20 and the arrow 30, and the face passed on below is the board's, if it has one.
    const RayHit aim = HitOrFarAway(ray, kCameraRayLayerMask);
    if (TuningPanel* tuning = TuningPanel::InTestMode()) {
        tuning->SetCurArrowFlyTimer(aim.distance / ArrowFlySpeed(), aim.distance);
    }
    mCurModel->ArrowCamera().Init(*this, mCurArrow->GetObject(), aim.distance, aim.point, ArrowFlySpeed(), FaceOf(aim));
}

// The mode hears of the hit before any sound is played. The cameras are reset at once, while the
// score is announced half a second later.
void PlayerAuthority::ArrowHitCall(const HitTargetInfo& hit, Object* touched) {
    mCurModel->ShootHit(*this, hit);
    PlayHitSound(hit, touched);
    AnnounceScore(hit.mRingCount);
    AudioManager::Instance()->PlayVibrator(hit.mRingCount);
    ChangeBowState(CameraState::Reset);
}

void PlayerAuthority::PlayerScoreAudio(int score) {
    // After a quick resurrection the next draw may have begun.
    if (mArmAnimator->CurBowState() != BowState::DrawBow) mArmAnimator->ChangeBowAni(BowState::Idle);
    PlayerBase::PlayerScoreAudio(score);
}

void PlayerAuthority::DrawFullBow() {
    PlayAudio(AudioEnum::pkaudio_seGauge);
    if (mCurArrow) {
        PoolManager::Instance()->GetPrefab("pkEffect_FlashPVP", &mCurArrow->GetObject(), PrefabType::Effect,
                                           [](Object& flash) {
                                               flash.SetLocalPosition(kEffectOffset);
                                               // The flash takes over the arrow's layer so that the
                                               // camera that draws the arrow draws it too.
                                               flash.SetLayerOfTree(flash.Parent()->Layer());
                                           });
    }
    ChangeBowState(CameraState::Nearer);
}

// CreateArrow does nothing when an arrow is in hand or on its way, so a repeated call brings no
// second one.
void PlayerAuthority::ReadyShoot() {
    CreateArrow();
    mCurModel->EChangeAniType(AniType::Play);
    mIsDraw = true;
}

// Leaves mIsDraw as it is, so a new touch may draw again. OverTimeShoot clears it afterwards,
// which shuts out further draws until ReadyShoot.
void PlayerAuthority::StopDraw() {
    VibratorManager::Instance()->Vibrator(kBowVibrationMs);
    if (mArmAnimator) mArmAnimator->ChangeBowAni(BowState::Stop);
    mCurTutorialState = false;
    ChangeBowState(CameraState::Non);
}

void PlayerAuthority::OverTimeShoot() {
    StopDraw();
    mIsDraw = false;
}

void PlayerAuthority::GameOver() {
    mIsDraw = mCurTutorialState = false;
    ChangeBowState(CameraState::Non);
    // Comes last, since it lets go of the arm, the arrow and the marker.
    PlayerBase::GameOver();
}

}  // namespace wm
