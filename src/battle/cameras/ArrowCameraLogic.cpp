#include "battle/cameras/ArrowCameraLogic.h"

#include "battle/archer/PlayerAuthority.h"
#include "battle/modes/ModelBase.h"
#include "battle/targets/TargetBase.h"
#include "battle/targets/TargetScoreBase.h"
#include "engine/anim/Tween.h"
#include "engine/render/Camera.h"

namespace wm {

namespace {

/// The camera's place beside the arrow's nock, and in the close view beside the hit.
constexpr Vec3 kStartOffset{-0.1f, 0.1f, -0.5f};
constexpr Vec3 kNearOffset{0.03f, 0.2f, -2};
/// The chase ends this far before the hit.
constexpr float kCameraStopDis = 5;
/// The share of its speed that the chase loses in a frame, which lets the arrow draw ahead.
constexpr float kSpeedLoss = 0.001f;
constexpr float kGlideSeconds = 1, kLingerSeconds = 1.5f;
/// An arrow this far from its hit has been put away with its target.
constexpr float kGoneMetres = 100;

// The slow motion of a winning arrow, in game time.
constexpr float kCloseUpStart = 0.1f, kCloseUpEnd = 0.2f;
constexpr float kSlowScale = 0.05f, kSlowDownSeconds = 0.05f, kSpeedUpSeconds = 0.1f;
/// A low miss flies on under the ground to the back wall; the camera stays above it.
constexpr float kLowestEye = 0.6f;

}  // namespace

WINDMARK_COMPONENT(ArrowCameraLogic);

void ArrowCameraLogic::Awake() {
    mCamera = Require<Camera>();
}

void ArrowCameraLogic::InitModle(ModelBase& model) {
    mCurModel = model;
    ResetCamere();
}

bool ArrowCameraLogic::IsOn() const {
    return mCamera->IsRunning();
}

void ArrowCameraLogic::Init(PlayerBase& shooter, Object& arrow, float distance, Vec3 hitPoint, float speed,
                            TargetScoreBase* face) {
    ResetCamere();
    mCurPlayer = shooter;
    mFlyArrow = arrow;
    mArrowLookPoint = arrow.At("Bone001");
    mHitPos = hitPoint;
    mFlySpeed = speed;
    mHitTarget = face;
    mIsMove = true;
    GetObject().SetPosition(arrow.Position() + kStartOffset);
    LookAtArrow();
    mCamera->SetEnabled(true);

    const float chaseSeconds = (distance - kCameraStopDis) / speed;
    PlanCloseUp(face ? face->GetCurHitRing(hitPoint) : 0, chaseSeconds);
    Invoke("StopFlowArrow", chaseSeconds, [this] { mIsMove = false; });
}

void ArrowCameraLogic::LateUpdate() {
    if (!IsOn() || !IsInPlay()) return;
    if (mIsMove && mFlyArrow) {
        mFlySpeed -= mFlySpeed * kSpeedLoss;
        Vec3 behindArrow = mFlyArrow->Position() + kStartOffset;
        behindArrow.y = std::max(behindArrow.y, kLowestEye);
        GetObject().SetPosition(MoveTowards(GetObject().Position(), behindArrow, DeltaTime() * mFlySpeed));
    }
    LookAtArrow();
}

void ArrowCameraLogic::LookAtArrow() {
    if (!mArrowLookPoint) return;
    const Vec3 point = mArrowLookPoint->Position();
    Vec3 watched = glm::distance(point, mHitPos) < kGoneMetres ? point : mHitPos;
    watched.y = std::max(watched.y, 0.f);
    GetObject().LookAt(watched);
}

void ArrowCameraLogic::PlanCloseUp(int ring, float chaseSeconds) {
    const ModelType mode = mCurModel->CurModelType();
    if (mode < ModelType::PveNormal || mode > ModelType::TutorialStage || chaseSeconds < kCloseUpEnd) return;
    const int total = mCurModel->CurAuthority()->PlayerBattleData()->mCurRingTotal;
    if (total + ring < mCurModel->PveStageData().NeedScore3) return;
    Invoke("StartCloseUp", kCloseUpStart, [this] { ChangeTimeScale(kSlowScale, kSlowDownSeconds); });
    Invoke("EndCloseUp", kCloseUpEnd, [this] { ChangeTimeScale(1, kSpeedUpSeconds); });
}

void ArrowCameraLogic::ChangeTimeScale(float scale, float seconds) {
    World& world = World::Current();
    mHasSlowedTime = true;
    Tweens::Kill(*this);
    Tweens::Value(*this, world.TimeScale(), scale, seconds, [&world](float value) {
        if (world.TimeScale() > 0) world.SetTimeScale(value);  // a pause stays a pause
    });
}

void ArrowCameraLogic::HitTarget() {
    const TargetBase* target = mHitTarget ? mHitTarget->Target() : nullptr;
    if (!target || !target->IsLive()) return HandBack();
    mIsMove = false;
    Tweens::MoveLocal(GetObject(), mHitPos + kNearOffset, kGlideSeconds)
        .With(Ease::InSine)
        .OnUpdate([this] { LookAtArrow(); })
        .OnComplete([this] { HandBack(); });
}

void ArrowCameraLogic::HandBack() {
    if (!IsInPlay()) return;
    Invoke("HandBack", kLingerSeconds, [this] {
        mCamera->SetEnabled(false);
        mCurModel->ArrowFlyFinish(*mCurPlayer);
    });
}

void ArrowCameraLogic::ResetCamere() {
    mCamera->SetEnabled(false);
    OnDisable();
}

void ArrowCameraLogic::OnDisable() {
    CancelInvoke();
    Tweens::Kill(*this);
    Tweens::Kill(GetObject());
    if (std::exchange(mHasSlowedTime, false)) World::Current().SetTimeScale(1);
}

}  // namespace wm
