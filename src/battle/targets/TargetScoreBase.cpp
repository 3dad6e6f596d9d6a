/*
 * Turns a point on a face into a score and passes the damage to the target that owns the face.
 * Init measures the ring width and depth from the mesh, and the later sums rely on them. A counted
 * hit finds its ring, damages the target, then lights the ring; the bull's-eye is also lit
 * whenever the game enters its playing state, until the face is disabled.
 */
#include "battle/targets/TargetScoreBase.h"

#include "battle/BattleManager.h"
#include "battle/modes/ModelBase.h"
#include "battle/targets/TargetBase.h"
#include "battle/targets/TargetFlicker.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "frame/GameMain.h"
#include "frame/pool/PoolManager.h"

namespace wm {

namespace {

constexpr int kBullsEye = 10;
/// Keeps a flicker clear of the surface that it lies on.
constexpr float kFlickerLift = 0.001f;

bool IsRoundMatch() {
    const ModelBase* model = BattleManager::RunningModel();
    return model && model->CurModelType() == ModelType::PvpRound;
}

}  // namespace

WINDMARK_COMPONENT(TargetScoreBase);
WINDMARK_COMPONENT(TargetScore);
WINDMARK_COMPONENT(TargetScore10);

void TargetScoreBase::Describe(Fields& fields) {
    fields.Value("mCoefficient", mCoefficient);
    fields.Choice("mTargetScoreType", {"Non", "Ring1", "Ring10"}, [this](int index) {
        // The index is the place in the list, not the number of rings: index 2 stands for Ring10,
        // whose value is 10.
        mTargetScoreType = std::array{TargetScoreType::Non, TargetScoreType::Ring1, TargetScoreType::Ring10}[index];
    });
}

void TargetScoreBase::Init(TargetBase& target) {
    mTarget = target;
    // The owner is cleared here, so SetMasterID has to be called after Init.
    mMasterID = 0;
    if (mTargetScoreType == TargetScoreType::Non) return;

    const auto mesh = DrawnMesh(GetObject());
    if (!mesh) return Log::Error("The face {} has no mesh to measure its rings by", GetObject().Path());
    mMeshSize = mesh->LocalBounds().Size();
    // The absolute scale keeps the sizes positive on a mirrored object.
    const Vec3 size = mMeshSize * glm::abs(GetObject().WorldScale());
    // Half the width shared among the rings: a face 1.2 across with ten rings has rings 0.06 wide.
    mRingWidth = size.x / static_cast<float>(mTargetScoreType) / 2;
    mThickness = size.z / 2;
    GameMain::ChangeGameStateEvent().Subscribe(this, [this](EGameStateType state) {
        if (state == EGameStateType::Gameing) ProcessFlicker(kBullsEye);
    });
}

void TargetScoreBase::OnDisable() {
    GameMain::ChangeGameStateEvent().Unsubscribe(this);
}

float TargetScoreBase::Distance2D(Vec3 centre, Vec3 hitPoint) const {
    const Vec3 offset = hitPoint - centre;
    // The point lies on the front, half the depth off the centre, so Pythagoras removes that part:
    // 0.5 away with a thickness of 0.3 leaves 0.4. The floor of 0 keeps the root from a negative
    // number.
    return std::sqrt(std::max(glm::dot(offset, offset) - mThickness * mThickness, 0.f));
}

int TargetScoreBase::GetCurHitRing(Vec3 hitPoint) const {
    if (mTargetScoreType == TargetScoreType::Non) return std::max(mCoefficient, 0);
    // A face without a measured width scores nothing, which also avoids dividing by zero.
    if (mRingWidth <= 0) return 0;
    const int ringsOut = static_cast<int>(Distance2D(GetObject().Position(), hitPoint) / mRingWidth);
    // With rings 0.06 wide, a hit 0.15 out is 2 whole rings from the middle and scores 10 - 2 = 8,
    // times the coefficient.
    const int ring = (static_cast<int>(mTargetScoreType) - ringsOut) * mCoefficient;
    if (ring < 0 && mTargetScoreType == TargetScoreType::Ring10) Log::Warning("环数出错：{}", ring);
    return std::max(ring, 0);
}

int TargetScoreBase::GetCurHitRing(int shooterID, Vec3 hitPoint) {
    if (!mTarget) return 0;
    // In a round match, a hit on a face that is not the shooter's own counts as 0, and the target
    // is told the same 0.
    const int ring = IsRoundMatch() && shooterID != mMasterID ? 0 : GetCurHitRing(hitPoint);
    mTarget->HitTarget(ring);
    // A hostage has taken its damage by now, but the shooter gets no score and no ring lights.
    if (CurTargetScoreType() == TargetType::Hostage) return 0;
    // Dividing undoes the coefficient: a score of 16 at coefficient 2 lights ring 8. A score above
    // 0 rules out a coefficient of 0.
    if (ring > 0) ProcessFlicker(ring / mCoefficient);
    return ring;
}

float TargetScoreBase::GetHitDistance(int shooterID, Vec3 hitPoint) const {
    if (shooterID != mMasterID || mTargetScoreType != TargetScoreType::Ring10) return -1;
    return Distance2D(GetObject().Position(), hitPoint);
}

float TargetScoreBase::GetHitDistance(int ring) const {
    // Here 0 is the innermost ring: with a width of 0.06, ring 2 gives a distance from 0.12 to
    // 0.18.
    return mRingWidth * static_cast<float>(ring) + GetRandom().Float(0, mRingWidth);
}

TargetType TargetScoreBase::CurTargetScoreType() const {
    return mTarget ? mTarget->CurType() : TargetType::Non;
}

bool TargetScoreBase::CheckTargetDeath(int ring) const {
    return mTarget && mTarget->CheckIsDeath(ring);
}

void TargetScoreBase::ProcessFlicker(int ring) {
    if (mTargetScoreType == TargetScoreType::Ring10 && ring > 0) CreateFlicker(ring);
}

void TargetScoreBase::CreateFlicker(int ring) {
    const std::string name = fmt::format("pkTargetFlicker{}", ring);
    for (const float side : {1.f, -1.f}) {
        const auto show = [size = mMeshSize, side](TargetFlicker& flicker) {
            // Position and size are in the face's own space, hence the unscaled mesh size; the
            // face's scale then applies to the flicker too.
            flicker.GetObject().SetLocalPosition(kForward * side * (size.z / 2 + kFlickerLift));
            flicker.Play(size.x);
        };
        PoolManager::Instance()->GetPrefab(name, &GetObject(), PrefabType::Item, show);
    }
}

}  // namespace wm
