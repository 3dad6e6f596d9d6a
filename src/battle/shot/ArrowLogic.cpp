/*
 * Flies an arrow to its goal and reports the score it made on the way. InitFly stores the shot and
 * its callback, Update moves the arrow frame by frame, and HitLogic, reached from the trigger and
 * from HitCheck, deals with what it meets. A pierced face adds its ring and lets the arrow go on;
 * other contacts end in Land, which makes the report. Movement and hits count only while the stage
 * is Fly, and Reset must come before each InitFly.
 */
#include "battle/shot/ArrowLogic.h"

#include "battle/BattleRecords.h"
#include "battle/targets/TargetBase.h"
#include "battle/targets/TargetScoreBase.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/TriggerBox.h"
#include "frame/GameDataCenter.h"
#include "frame/GameLayerType.h"
#include "frame/pool/PoolManager.h"

namespace wm {

namespace {

// The trigger and the sweep in HitCheck share this mask, so both meet the same layers.
constexpr std::uint32_t kMeets = MaskOf(GameLayerType::BattleWall, GameLayerType::Pierce, GameLayerType::Impenetrable);
/// How far short of the hit point the nock comes to rest; the rest of the arrow is sunk in.
constexpr float kRestingLength = 0.7f;
constexpr Vec3 kUsualVolume{0.01f, 0.01f, 0.8f};
constexpr float kLookAhead = 0.5f;

/// The burst stays where it is, even when its target is put away or shrunk.
void Burst(Vec3 point) {
    PoolManager::Instance()->GetPrefab("pkEffect_BoomPVP", nullptr, PrefabType::Effect,
                                       [point](Object& effect) { effect.SetPosition(point); });
}

}  // namespace

WINDMARK_COMPONENT(ArrowLogic);

void ArrowLogic::Awake() {
    mCollider = Get<TriggerBox>();
    if (!mCollider) {
        Log::Error("{}   没有挂碰撞盒。", GetObject().Name());
        mCollider = GetObject().Add<TriggerBox>();
        mCollider->Size = kUsualVolume;
        // The box is centred half its length ahead, so it starts at the arrow's origin and ends at
        // the tip.
        mCollider->Center = kForward * kUsualVolume / 2.f;
    }
    mCollider->Layers = kMeets;
    mCollider->Entered.Subscribe(this, [this](Object& touched) { HitLogic(touched); });
    SetCurArrowStage(ArrowState::Non);
}

void ArrowLogic::SetCurArrowStage(ArrowState stage) {
    mArrowStage = stage;
    mCollider->SetEnabled(stage == ArrowState::Birth || stage == ArrowState::Fly);
    // The score is cleared only here. InitFly leaves it alone, so an arrow used again without
    // Reset would carry over its last score.
    if (stage == ArrowState::Birth) mCurScoreSum = 0;
}

void ArrowLogic::Reset() {
    SetActive(true);
    SetCurArrowStage(ArrowState::Birth);
    ChangeFlyState(FlyState::Idle);
}

void ArrowLogic::InitFly(const HitTargetInfo& shot, HitCall hitCall) {
    mHitTargetInfo = shot;
    mHitCall = std::move(hitCall);
    ChangeFlyState(GetRandom().Int(0, 2) ? FlyState::RightFly : FlyState::LeftFly);
    SetCurArrowStage(ArrowState::Fly);

    Object& arrow = GetObject();
    // The arrow keeps its place in the world but leaves its parent, whose movement would otherwise
    // drag it along in flight.
    arrow.SetParent(nullptr, Keep::World);
    arrow.LookAt(Goal());
    arrow.SetLayerOfTree(GameLayerType::SceneArrow);
    mTrailObj.Take("pkTrail_PVP", &arrow.At("Bone002"), PrefabType::Effect);
}

void ArrowLogic::ChangeFlyState(FlyState state) {
    if (Animator* animator = Get<Animator>()) animator->SetInteger("ArrowFlyState", static_cast<int>(state));
}

Vec3 ArrowLogic::Goal() const {
    // This is asked anew each frame, so the arrow follows a signal that moves; without a signal
    // the fixed hit point serves.
    return mHitTargetInfo.mTargetSignal ? mHitTargetInfo.mTargetSignal->Position() : mHitTargetInfo.mHitPos;
}

void ArrowLogic::Update() {
    if (mArrowStage != ArrowState::Fly) return;
    constexpr float kArrived = 1e-3f;
    Object& arrow = GetObject();
    // The last sweep found nothing there: what was aimed at has gone, or there never was anything.
    if (glm::distance(arrow.Position(), Goal()) < kArrived) {
        HideArrow();
        return Land(nullptr);
    }
    // At a speed of 60 and a frame of 1/60 s this is 1 unit. HitCheck uses it as well, for the
    // length of its sweep.
    mFrameDis = DeltaTime() * mHitTargetInfo.mFlySpeed;
    arrow.LookAt(Goal());
    // MoveTowards stops at the goal instead of passing it, which lets the arrival check come true
    // on a later frame.
    arrow.SetPosition(MoveTowards(arrow.Position(), Goal(), mFrameDis));
}

void ArrowLogic::HitLogic(Object& touched) {
    // The trigger and the sweep can both find the same object; once the first has landed the
    // arrow, the second stops here.
    if (mArrowStage != ArrowState::Fly) return;
    Object& arrow = GetObject();
    const Vec3 goal = Goal(), contact = ContactWith(touched);
    TargetScoreBase* face = touched.Get<TargetScoreBase>();
    if (face) Burst(contact);

    if (face && face->Target() && face->Target()->IsPierce()) {
        mCurScoreSum += face->GetCurHitRing(mHitTargetInfo.mMasterID, goal);
        // Death is not in kMeets, so this face is not met twice. The stage stays Fly and the sum
        // grows: pierced rings of 8 and 9 and a final 10 report 27.
        return touched.SetLayerOfTree(GameLayerType::Death);
    }

    // Stuck before the hit is counted, so that it falls or vanishes with a target that dies of it.
    arrow.SetPosition(contact - arrow.Forward() * kRestingLength);
    if (face) {
        arrow.SetParent(&touched, Keep::World);
        mCurScoreSum += face->GetCurHitRing(mHitTargetInfo.mMasterID, contact);
    } else if (touched.Layer() == GameLayerType::BattleWall) {
        HideArrow();
    } else if (const TargetBase* target = touched.GetInParents<TargetBase>()) {
        // A part without a score still holds the arrow, which then moves with the target; rings
        // from faces pierced earlier still count.
        arrow.SetParent(&target->GetObject(), Keep::World);
    }
    Land(&touched);
}

Vec3 ArrowLogic::ContactWith(const Object& touched) const {
    const Object* signal = mHitTargetInfo.mTargetSignal;
    if (signal && signal->Parent() == &touched) return Goal();
    const Vec3 along = GetObject().Forward();
    // Slides the goal along the flight line until it is level with the touched object. With the
    // goal at (0,0,50), a flight along +z and an object at (3,1,30), the dot product is -20 and
    // the contact is (0,0,30).
    return Goal() + along * glm::dot(touched.Position() - Goal(), along);
}

void ArrowLogic::Land(Object* touched) {
    // Taken out first because FlyComplete empties mHitCall. The arrow has also left Fly by the
    // time the report runs, so the receiver finds a finished shot.
    const HitCall report = std::move(mHitCall);
    FlyComplete();
    ChangeFlyState(FlyState::Hit);
    const bool isDoubled = GameDataCenter::Instance()->Cheats.doubleScore && mHitTargetInfo.mMasterID == kLocalPlayerID;
    mHitTargetInfo.mRingCount = mCurScoreSum * (isDoubled ? 2 : 1);
    if (report) report(mHitTargetInfo, touched);
}

void ArrowLogic::FlyComplete() {
    SetCurArrowStage(ArrowState::Death);
    mHitCall = nullptr;
    mTrailObj.ReturnAll();
}

void ArrowLogic::HitCheck() {
    const Vec3 along = GetObject().Forward();
    // The ray starts at the tip and reaches one frame's step plus 0.5 ahead, so a thin face
    // between two frames' positions is not stepped over.
    const Ray ahead{GetObject().Position() + along * mCollider->Size.z, along};
    if (const auto hit = Physics::Raycast(ahead, kMeets, mFrameDis + kLookAhead)) HitLogic(*hit->object);
}

}  // namespace wm
