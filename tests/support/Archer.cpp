#include "support/Archer.h"

#include <deque>
#include <set>
#include <span>

#include "battle/BattleConfig.h"
#include "battle/BattleManager.h"
#include "battle/archer/PlayerAniController.h"
#include "battle/archer/PlayerAuthority.h"
#include "battle/cameras/ArrowCameraLogic.h"
#include "battle/cameras/BattleCameraRoot.h"
#include "battle/cameras/PlayerCamera.h"
#include "battle/cameras/SceneCamera.h"
#include "battle/modes/ModelBase.h"
#include "battle/shot/ArrowLogic.h"
#include "battle/targets/TargetBase.h"
#include "battle/targets/TargetScoreBase.h"
#include "config/stages/StageDataManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "frame/GameDataCenter.h"
#include "frame/GameLayerType.h"
#include "frame/GameMain.h"

namespace wm {

namespace {

/// Pixels of sight movement a second for each pixel of error, with no delay.
constexpr float kGain = 7;
/// It starts out wanting the error below this many pixels, and grows less fussy by the second.
constexpr float kTolerance = 1, kImpatience = 1.5f;
/// Keeps the finger near the middle of the screen, away from the panel's controls.
constexpr float kFastestShift = 0.55f;
/// A flat face is looked over on a grid; fewer points of it than `kSmallestPatch` are nothing to aim at.
constexpr int kSamplesAcross = 9, kSmallestPatch = 7;
/// The cosine of the angle beyond which a face counts as turned away.
constexpr float kMostAslant = 0.7f;
/// Seconds for which it holds at full draw for a clear shot.
constexpr float kLongestHold = 10;
constexpr int kMostTouches = 5;
/// How many times its usual error a flinch is.
constexpr float kFlinch = 2.5f;

Camera& SceneView(const ModelBase& model) {
    return model.BattleCamera().CurSceneCamera().CurCamera();
}

int WorthOf(const TargetScoreBase& face) {
    return face.Coefficient() * std::max(static_cast<int>(face.ScoreType()), 1);
}

bool IsHostage(const TargetScoreBase& face) {
    return face.Target()->CurType() == TargetType::Hostage;
}

/// What the archer sees in one frame; the vectors are in pixels.
struct Glance {
    Vec2 error, drift;
    bool isClear;
};

/// The middle and the size of what an arrow can strike, in the object's space.
std::pair<Vec3, Vec3> BoxOf(const Object& object) {
    if (const auto* box = object.Get<BoxCollider>()) return {box->Center, box->Size};
    const Bounds bounds = DrawnMesh(object)->LocalBounds();
    return {bounds.Center(), bounds.Size()};
}

}  // namespace

void Archer::Enter(int stageID) {
    Enter(StageDataManager::LoadStageData(stageID));
}

void Archer::Enter(std::shared_ptr<NewStageData> stage) {
    GameDataCenter::Instance()->SetCurStageData(std::move(stage));
    GameMain::Instance()->ChangeState(EGameStateType::BattleResourceLoading);
    mGame.WaitForState(EGameStateType::Gameing);
}

ModelBase& Archer::Model() const {
    return *Handle(BattleManager::RunningModel());
}

int Archer::Total() const {
    return Model().CurAuthority()->PlayerBattleData()->mCurRingTotal;
}

std::vector<TargetScoreBase*> Archer::Faces() const {
    std::vector<TargetScoreBase*> faces = Model().StageRoot().GetAllInChildren<TargetScoreBase>();
    std::erase_if(faces, [](const TargetScoreBase* face) { return face->GetObject().Layer() == GameLayerType::Death; });
    return faces;
}

TargetScoreBase* Archer::BestFace() const {
    const bool hasTime = Model().CurModelType() == ModelType::PveNormal;
    const bool nearestFirst = Model().CurModelType() == ModelType::PveZombie;
    TargetScoreBase* best = nullptr;
    std::pair<int, float> bestRank;
    for (TargetScoreBase* face : Faces()) {
        if (IsHostage(*face)) continue;
        const Plan plan = PlanFor(*face);
        if (plan.isCovered && !hasTime) continue;
        const std::pair rank(nearestFirst ? 0 : 2 * plan.worth - plan.isCovered, -face->GetObject().Position().z);
        if (best && rank <= bestRank) continue;
        best = face;
        bestRank = rank;
    }
    return best;
}

/// The most that an arrow through that point can score; 0 if it would not reach the object, or would hit a hostage.
int Archer::WorthOfLine(const Object& object, Vec3 localPoint) const {
    constexpr float kStepPast = 0.01f;
    Vec3 from = SceneView(Model()).GetObject().Position();
    const Vec3 along = glm::normalize(object.ToWorld(localPoint) - from);
    if (std::abs(glm::dot(along, object.Forward())) < kMostAslant) return 0;

    std::set<const TargetScoreBase*> met;
    while (const auto hit =
               Physics::Raycast({from, along}, MaskOf(GameLayerType::Impenetrable, GameLayerType::Pierce))) {
        if (const auto* face = hit->object->Get<TargetScoreBase>()) met.insert(face);
        if (hit->object->Layer() != GameLayerType::Pierce) break;
        from = hit->point + along * kStepPast;
    }
    if (!met.contains(object.Get<TargetScoreBase>())) return 0;

    int worth = 0;
    for (const TargetScoreBase* face : met) {
        if (IsHostage(*face)) return 0;
        worth += WorthOf(*face);
    }
    return worth;
}

Archer::Plan Archer::PlanFor(const TargetScoreBase& face) const {
    const Object& object = face.GetObject();
    const auto [middle, size] = BoxOf(object);
    if (face.ScoreType() != TargetScoreType::Non) {
        const Vec3 centre = -kForward * size.z / 2.f;
        const int worth = WorthOfLine(object, centre);
        return {centre, std::max(worth, WorthOf(face)), worth == 0};
    }

    std::vector<Plan> samples;
    for (int i = 0; i < kSamplesAcross * kSamplesAcross; ++i) {
        const Vec2 share = Vec2(i % kSamplesAcross, i / kSamplesAcross) / (kSamplesAcross - 1.f) - 0.5f;
        const Vec3 point = middle + size * Vec3(share * 1.1f, 0);
        samples.push_back({point, WorthOfLine(object, point)});
    }
    // A sliver is not worth aiming at: the worth to go for is one that a fair patch of the face gives.
    std::ranges::stable_sort(samples, std::greater(), &Plan::worth);
    const int worth = samples[kSmallestPatch - 1].worth;
    if (worth == 0) return {middle, WorthOf(face), true};

    const auto poorer = std::ranges::find_if(samples, [worth](const Plan& sample) { return sample.worth < worth; });
    const auto clearance = [&](const Plan& sample) {
        float nearest = kEndless;
        for (auto other = poorer; other != samples.end(); ++other) {
            nearest = std::min(nearest, glm::distance(sample.point, other->point));
        }
        return nearest;
    };
    return {std::ranges::max(std::span(samples.begin(), poorer), {}, clearance).point, worth};
}

bool Archer::WaitUntilReady() {
    mGame.WaitUntil([this] {
        if (!IsInPlay()) return true;
        return Model().CurAuthority()->IsDraw() && !Model().BattleCamera().IsMoving() && !Model().ArrowCamera().IsOn();
    });
    return IsInPlay();
}

void Archer::Draw() {
    mFinger = ScreenSize() / 2.f;
    mGame.Press(mFinger);
    // A hint or a closing panel may take the first touches.
    const PlayerAniController& arm = *Model().CurAuthority()->CurArmAnimator();
    for (int tries = 0; tries < kMostTouches && IsInPlay() && arm.CurBowState() != BowState::DrawBow; ++tries) {
        mGame.Release();
        mGame.Wait(0.2f);
        mGame.Press(mFinger);
    }
    mGame.WaitUntil([this] { return !IsInPlay() || Model().BattleCamera().CurPlayerCamera().IsTouch(); }, 5);
}

void Archer::AimAt(const Object& object, Vec3 localPoint, int worth) {
    const Vec2 misjudgement = Misjudgement();
    const auto lag = static_cast<std::size_t>(skill.delay / Driver::kFrame);
    const float gain = kGain / (1 + 2 * kGain * skill.delay);
    std::deque<Glance> glances;
    float aimingSeconds = 0;
    Vec3 before = object.ToWorld(localPoint);

    for (float seconds = 0; IsInPlay() && Model().BattleCamera().CurPlayerCamera().IsTouch();
         seconds += Driver::kFrame) {
        const Camera& view = SceneView(Model());
        const Vec3 now = object.ToWorld(localPoint);
        const Vec2 goal = view.WorldToScreenPoint(now);
        const Vec2 drift = (goal - Vec2(view.WorldToScreenPoint(std::exchange(before, now)))) / Driver::kFrame;
        const Vec2 wind = mindsWind ? Vec2(Model().CurWindOffset()) : Vec2();
        const bool isClear = worth == 0 || seconds > kLongestHold || WorthOfLine(object, localPoint) >= worth;
        glances.push_back({goal + misjudgement - wind - Model().CurAuthority()->SightPoint(), drift, isClear});
        if (glances.size() > lag + 1) glances.pop_front();

        // Cover is seen coming, so the line must be clear now as well as in the picture acted on.
        const Glance& seen = glances.front();
        if (seen.isClear && isClear) {
            if (glm::length(seen.error) < kTolerance + kImpatience * aimingSeconds * aimingSeconds) return;
            aimingSeconds += Driver::kFrame;
        }
        Steer(seen.drift + seen.error * gain);
    }
}

Vec2 Archer::Misjudgement() {
    // The sum of three even draws is near enough to a bell of spread 1.
    const auto bell = [this] { return mRandom.Float(-1, 1) + mRandom.Float(-1, 1) + mRandom.Float(-1, 1); };
    const float windSpread = glm::length(Model().CurWindOffset()) * skill.windError;
    const float flinch = mRandom.Float(0, 1) < skill.flinches ? kFlinch : 1;
    return Vec2{bell(), bell()} * std::hypot(skill.error * flinch, windSpread);
}

/// Moves the finger so that the sight takes on this velocity.
void Archer::Steer(Vec2 pixelsPerSecond) {
    const PlayerCamera& aim = Model().BattleCamera().CurPlayerCamera();
    const BattleConfig& config = *BattleConfig::Instance();
    const Vec2 sensor = aim.CurCamera().sensorSize;
    const Vec2 wanted =
        glm::clamp(-pixelsPerSecond / (kScreenWidth * sensor / sensor.x), -kFastestShift, kFastestShift);
    const auto most = static_cast<float>(config.mTouchMax);
    mFinger += glm::clamp((aim.MoveValue() - wanted) / config.mTouchMoveSpeed, -most, most);
    mGame.MoveTo(mFinger);
}

int Archer::WaitForHit() {
    const PlayerAuthority& player = *Model().CurAuthority();
    const Handle arrow = player.CurLifeArrow();
    if (!arrow || arrow->CurArrowStage() != ArrowState::Fly) return 0;
    mGame.WaitUntil([&] { return arrow->CurArrowStage() != ArrowState::Fly; });
    return player.PlayerBattleData()->mCurRing;
}

int Archer::ShootAt(const Object& object, Vec3 localPoint, int worth) {
    if (!WaitUntilReady()) return 0;
    Draw();
    AimAt(object, localPoint, worth);
    Release();
    return WaitForHit();
}

int Archer::Shoot(const TargetScoreBase& face) {
    if (!WaitUntilReady()) return 0;
    const Plan plan = PlanFor(face);
    // Under a clock any hit will do, and waiting for moving targets to line up again costs too much.
    const int worth = Model().CurModelType() == ModelType::PveNormal ? plan.worth : WorthOf(face);
    return ShootAt(face.GetObject(), plan.point, IsHostage(face) ? 0 : worth);
}

int Archer::Miss() {
    return ShootAt(Model().StageRoot(), {1, 6, 20});
}

void Archer::PlayOut() {
    constexpr int kLongestStage = 600;
    const double start = mGame.GetWorld().Time();
    while (WaitUntilReady()) {
        if (mGame.GetWorld().Time() > start + kLongestStage) throw std::runtime_error("the stage does not end");
        if (const TargetScoreBase* face = BestFace()) {
            if (skill.hesitation > 0) mGame.Wait(mRandom.Float(0, 2 * skill.hesitation));
            Shoot(*face);
        } else {
            mGame.Wait(0.2f);
        }
    }
}

}  // namespace wm
