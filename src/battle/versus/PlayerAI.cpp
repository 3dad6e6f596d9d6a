/*
 * Plays the computer's archer, whose shots are decided before they fly. ReadyShoot nocks an arrow
 * and begins the plan's next shot, and the behaviour states then call GetTargetPos, LookAround and
 * ShootArrow in that order. GetTargetPos turns the planned ring into a point and fills
 * mCurHitInfo, which ShootArrow hands to the arrow. When the arrow lands, ArrowHitCall reports to
 * the match, which decides when the next shot is readied.
 */
#include "battle/versus/PlayerAI.h"

#include "battle/BattleManager.h"
#include "battle/BattleTargetManager.h"
#include "battle/archer/PlayerAniController.h"
#include "battle/cameras/ArrowCameraLogic.h"
#include "battle/modes/ModelBase.h"
#include "battle/shot/ArrowLogic.h"
#include "battle/targets/TargetScoreBase.h"
#include "config/tables/VersusTables.h"
#include "engine/anim/Tween.h"
#include "frame/GameDataCenter.h"
#include "frame/audio/AudioManager.h"
#include "progress/SaveManager.h"

namespace wm {
namespace {

constexpr int kBullsEye = 10;
constexpr float kCentimetres = 100;
constexpr float kScoreAudioDelay = 0.5f;
/// A miss passes this many ring widths beyond the face's edge, clear of its rim, and flies on for some metres.
constexpr int kMissRings = 3;
constexpr float kMissOvershoot = 7;

}  // namespace

WINDMARK_COMPONENT(PlayerAI);

void PlayerAI::Describe(Fields& fields) {
    PlayerBase::Describe(fields);
    fields.Ref("PlayerEquipsRoot", mPlayerEquipsRoot);
}

void PlayerAI::PlayerAwake() {
    AddAiBehaviours(mAiBehaviourAni, *this);
    mEChangeBowState.Subscribe(this, [this](CameraState state) {
        // Nearer alone lets the aiming go on; any other state ends the turning and puts the
        // equipment back in its rest pose.
        if (state == CameraState::Nearer) return;
        Tweens::Kill(*this);
        mPlayerEquipsRoot->ResetLocalPose();
    });
}

void PlayerAI::InitAI(ModelBase& model, BattleRecord record, std::unique_ptr<AIModleBase> shotModel) {
    const AiInfoData& profile = Profile().GetAiInfoData();
    // Has to come before Equip, which is given the attributes worked out here.
    GameDataCenter::Instance()->mAiBattleAttributeInfo.CalculateBattleAttribute(profile.bow, profile.arrow,
                                                                                profile.aim);
    Init(model, std::move(record));
    mCurAIModle = std::move(shotModel);
    Equip(Attributes());
}

const BattleAttributeInfo& PlayerAI::Attributes() const {
    return GameDataCenter::Instance()->mAiBattleAttributeInfo;
}

TargetScoreBase& PlayerAI::OwnTarget() const {
    // Dereferenced at once, so a target for this archer's ID must exist before the call.
    return *Handle(BattleManager::Instance()->TargetManager().GetTarget(PlayerID()));
}

bool PlayerAI::IsRoundMatch() const {
    return mCurModel->CurModelType() == ModelType::PvpRound;
}

void PlayerAI::Update() {
    if (IsInPlay()) mAiBehaviourAni.Step();
}

void PlayerAI::ChangeAIBehaviorState(AiBehaviourState state) {
    mAiBehaviorType = state;
    mAiBehaviourAni.Request(state);
}

void PlayerAI::ReadyShoot() {
    // The arrow is made even when the plan has no shot left; the archer then stands idle with it.
    CreateArrow();
    if (!mCurAIModle->IsShoot()) return ChangeAIBehaviorState(AiBehaviourState::Idle);
    // Comes before the state change, because the states read this shot's ring and pauses.
    mCurAIModle->ResetShootInfo();
    ChangeAIBehaviorState(AiBehaviourState::NextArrow);
}

void PlayerAI::OverTimeShoot() {
    ChangeAIBehaviorState(AiBehaviourState::Idle);
    ChangeBowState(CameraState::Non);
    if (mArmAnimator) mArmAnimator->ChangeBowAni(BowState::Stop);
}

void PlayerAI::GameOver() {
    OverTimeShoot();
    // Follows OverTimeShoot, which still requests Idle from the machine.
    mAiBehaviourAni.Reset();
    PlayerBase::GameOver();
}

Vec3 PlayerAI::GetTargetPos() {
    TargetScoreBase& target = OwnTarget();
    const Object& face = target.GetObject();
    const int ring = mCurAIModle->GetShootRing();
    const bool misses = ring <= 0;
    // Counts ring widths from the centre: ring 10 asks for 0, ring 7 for 3 and a miss for 13.
    const float distance = target.GetHitDistance(misses ? kBullsEye + kMissRings : kBullsEye - ring);
    // Below the face, a miss would strike the stand.
    const float angle = GetRandom().Float(0, misses ? 180 : 360);
    // Moves from the middle of the target to its front, against its forward direction, so the
    // point lies on the surface.
    const Vec3 front = face.Position() - face.Forward() * target.Thickness();
    const Vec3 point = front + face.Rotation() * FromEuler({0, 0, angle}) * kRight * distance;

    // Extends the line from the bow through the point, so a missing arrow flies past the face
    // instead of stopping beside it.
    const Vec3 beyond = point + glm::normalize(point - mPlayerEquipsRoot->Position()) * kMissOvershoot;
    SetAiHitInfo(misses ? beyond : point, misses ? nullptr : &target, distance);
    // The sight needs only the nearer point, even for a miss: both lie on one line from the bow.
    return point;
}

void PlayerAI::SetAiHitInfo(Vec3 hitPoint, TargetScoreBase* target, float centreDistance) {
    if (mTargetSignal) {
        // Hangs the marker on the target, so it follows the target's movements. After a miss it
        // belongs to the archer.
        mTargetSignal->SetParent(target ? &target->GetObject() : &GetObject());
        mTargetSignal->SetPosition(hitPoint);
    }
    const float shootDistance = glm::distance(GetObject().Position(), hitPoint);
    mCurHitInfo.PlayerInit(PlayerID(), hitPoint, shootDistance, Attributes().CurArrowFlySpeed, target, mTargetSignal);
    if (target) mCurHitInfo.mFinalDistance = centreDistance * kCentimetres;
}

void PlayerAI::LookAround(const std::vector<Vec3>& points, float seconds) {
    Object& equips = *mPlayerEquipsRoot;
    const Vec3 eye = equips.Position();
    // The aim anchor does not lie on the equipment's forward axis. Undoing that offset makes the
    // anchor, and not the axis, point at the target.
    const Quat sightToFront = glm::inverse(LookRotation(equips.ToLocal(mAimAnchor->Position())));
    Sequence steps(*this);
    for (const Vec3& point : points) {
        const Vec3 ahead = LookRotation(point - eye) * sightToFront * kForward;
        // The points share the time equally: 6 seconds over 3 points are 2 for each turn.
        steps.Append(Tweens::LookAt(equips, eye + ahead, seconds / static_cast<float>(points.size())));
    }
    steps.OnComplete([this] { ChangeAIBehaviorState(AiBehaviourState::Shoot); });
}

void PlayerAI::ShootArrow() {
    mCurModel->Shoot(*this);
    mArmAnimator->ChangeBowAni(BowState::Shoot);
    mCurArrow->InitFly(mCurHitInfo, WhileAlive([this](const HitTargetInfo& hit, Object*) { ArrowHitCall(hit); }));
    // The camera follows the computer's arrow only in a round match. In a rush the player is
    // shooting at the same time.
    if (IsRoundMatch()) {
        mCurModel->ArrowCamera().Init(*this, mCurArrow->GetObject(), mCurHitInfo.mShootDistance, mCurHitInfo.mHitPos,
                                      mCurHitInfo.mFlySpeed, mCurHitInfo.mTarget);
    }
    ChangeBowState(CameraState::Reset);
}

void PlayerAI::ArrowHitCall(const HitTargetInfo& hit) {
    const int score = hit.mRingCount;
    // Set before ShootHit, which in a rush readies the next shot at once; afterwards it could
    // disturb the new draw.
    mArmAnimator->ChangeBowAni(BowState::Idle);
    mCurModel->ShootHit(*this, hit);
    AudioManager::Instance()->PlayHitAudio(score);
    if (!IsRoundMatch()) return;
    // Captures the score by value, since the hit is no longer at hand when the delayed call runs.
    Invoke("PlayerScoreAudio", kScoreAudioDelay, [score] {
        AudioManager::Instance()->PlayHitClapRingAudio(score);
        AudioManager::Instance()->PlayRingAudio(score);
    });
}

}  // namespace wm
