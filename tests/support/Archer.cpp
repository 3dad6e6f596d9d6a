#include "support/Archer.h"

#include <deque>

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
constexpr int kSamplesAcross = 9;
constexpr int kMostTouches = 5;

Camera& SceneView(const ModelBase& model) {
    return model.BattleCamera().CurSceneCamera().CurCamera();
}

int WorthOf(const TargetScoreBase& face) {
    return face.Coefficient() * std::max(static_cast<int>(face.ScoreType()), 1);
}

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
    std::vector<TargetScoreBase*> faces = Faces();
    std::erase_if(faces, [this](const TargetScoreBase* face) {
        return face->Target()->CurType() == TargetType::Hostage || !VisiblePoint(*face);
    });
    const auto rank = [](const TargetScoreBase* face) {
        return std::pair(WorthOf(*face), -face->GetObject().Position().z);
    };
    return faces.empty() ? nullptr : std::ranges::max(faces, {}, rank);
}

std::optional<Vec3> Archer::VisiblePoint(const TargetScoreBase& face) const {
    const Object& object = face.GetObject();
    const Vec3 eye = SceneView(Model()).GetObject().Position();
    const auto isSeen = [&](Vec3 point) {
        const auto hit =
            Physics::Raycast({eye, object.ToWorld(point) - eye}, MaskOf(GameLayerType::Impenetrable, object.Layer()));
        return hit && hit->object == &object;
    };
    const auto [middle, size] = BoxOf(object);
    if (face.ScoreType() != TargetScoreType::Non) {
        const Vec3 centre = -kForward * size.z / 2.f;
        return isSeen(centre) ? std::optional(centre) : std::nullopt;
    }

    std::vector<Vec3> seen, unseen;
    for (int i = 0; i < kSamplesAcross * kSamplesAcross; ++i) {
        const Vec2 share = Vec2(i % kSamplesAcross, i / kSamplesAcross) / (kSamplesAcross - 1.f) - 0.5f;
        const Vec3 point = middle + size * Vec3(share * 1.1f, 0);
        (isSeen(point) ? seen : unseen).push_back(point);
    }
    if (seen.empty()) return std::nullopt;
    const auto clearance = [&](Vec3 point) {
        float nearest = kEndless;
        for (const Vec3& other : unseen) nearest = std::min(nearest, glm::distance(point, other));
        return nearest;
    };
    return std::ranges::max(seen, {}, clearance);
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

void Archer::AimAt(const Object& object, Vec3 localPoint) {
    const Vec2 misjudgement = Misjudgement();
    const auto lag = static_cast<std::size_t>(skill.delay / Driver::kFrame);
    const float gain = kGain / (1 + 2 * kGain * skill.delay);
    std::deque<Vec2> errors;
    Vec3 before = object.ToWorld(localPoint);

    for (float seconds = 0; IsInPlay() && Model().BattleCamera().CurPlayerCamera().IsTouch();
         seconds += Driver::kFrame) {
        const Camera& view = SceneView(Model());
        const Vec3 now = object.ToWorld(localPoint);
        const Vec2 goal = view.WorldToScreenPoint(now);
        const Vec2 drift = (goal - Vec2(view.WorldToScreenPoint(std::exchange(before, now)))) / Driver::kFrame;
        const Vec2 wind = mindsWind ? Vec2(Model().CurWindOffset()) : Vec2();
        errors.push_back(goal + misjudgement - wind - Model().CurAuthority()->SightPoint());
        if (errors.size() > lag + 1) errors.pop_front();

        if (glm::length(errors.front()) < kTolerance + kImpatience * seconds * seconds) return;
        Steer(drift + errors.front() * gain);
    }
}

Vec2 Archer::Misjudgement() {
    // The sum of three even draws is near enough to a bell of spread 1.
    const auto bell = [this] { return mRandom.Float(-1, 1) + mRandom.Float(-1, 1) + mRandom.Float(-1, 1); };
    return Vec2{bell(), bell()} * skill.error;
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

int Archer::ShootAt(const Object& object, Vec3 localPoint) {
    if (!WaitUntilReady()) return 0;
    Draw();
    AimAt(object, localPoint);
    Release();
    return WaitForHit();
}

int Archer::Shoot(const TargetScoreBase& face) {
    if (!WaitUntilReady()) return 0;
    return ShootAt(face.GetObject(), VisiblePoint(face).value_or(BoxOf(face.GetObject()).first));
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
            Shoot(*face);
        } else {
            mGame.Wait(0.2f);
        }
    }
}

}  // namespace wm
