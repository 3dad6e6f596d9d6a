/*
 * Sets a target up from its record and carries out the death that the record asks for: breaking,
 * bursting, falling over, or vanishing at once or after a delay. Init claims the faces, restores
 * the hit points and picks the layer; TargetDeath changes the layer, moves the target to the
 * battle's own object, and then starts the chosen ending. The timers and tweens it starts are
 * cancelled when the object is disabled.
 */
#include "battle/targets/TargetBase.h"

#include "battle/BattleManager.h"
#include "battle/targets/Chips.h"
#include "battle/targets/TargetScoreBase.h"
#include "battle/targets/TargetSound.h"
#include "battle/targets/lTargetAnimation.h"
#include "config/DebugLog.h"
#include "engine/anim/Tween.h"
#include "frame/GameLayerType.h"
#include "frame/pool/PoolManager.h"

namespace wm {

namespace {

constexpr Vec3 kHidePos{0, -1000, 0};
constexpr float kHideDelay = 2.5f;
constexpr float kFallSeconds = 0.5f, kFallMetres = 2;
/// A figure that is turned farther than this tips over the other way, to land on its back all the same.
constexpr float kTurnedAwayDegrees = 45;

}  // namespace

// The name is built from the target's own: a prefab "crate" that breaks leaves "cratechips", and
// one that bursts leaves "crateeffect". Other death types leave nothing.
std::optional<Remains> RemainsOf(const TargetData& target) {
    if (target.mDeathType == TargetDeathType::Broken) return Remains{target.mPrefabName + "chips", PrefabType::Item};
    if (target.mDeathType != TargetDeathType::Effect) return std::nullopt;
    // A search rather than a comparison, so every variant of the big plate shares one effect.
    const bool isBigPlate = target.mPrefabName.find("pkTarget_big_plate") != std::string::npos;
    return Remains{isBigPlate ? "pkTarget_big_plate_effect" : target.mPrefabName + "effect", PrefabType::Effect};
}

void TargetBase::Init(const TargetData& data, lTargetAnimation* motion) {
    for (TargetScoreBase* face : GetObject().GetAllInChildren<TargetScoreBase>()) face->Init(*this);
    mData = data;
    mTargetAni = motion;
    mIsLive = true;
    mHP = data.mHP;
    ChangeLayer(data.mIsPierce ? GameLayerType::Pierce : GameLayerType::Impenetrable);
}

/// Back in the pool, nothing of this battle may go on.
void TargetBase::OnDisable() {
    CancelInvoke();
    Tweens::Kill(GetObject());
}

void TargetBase::TargetDeath() {
    ChangeLayer(GameLayerType::Death);
    if (mTargetAni) mTargetAni->TargetDeath();
    // The new parent must be set before the endings below: the remains are placed under it, and
    // the fall is computed in its space. Keeping the world pose stops the target from jumping.
    if (BattleManager::RunningModel()) GetObject().SetParent(&BattleManager::Instance()->GetObject(), Keep::World);

    if (const auto remains = RemainsOf(mData)) {
        LeaveRemains(*remains);
    } else if (mData.mDeathType == TargetDeathType::Down) {
        FallDown();
    } else if (mData.mDeathType == TargetDeathType::Hide) {
        Invoke("DelayedHide", kHideDelay, [this] { Hide(); });
    } else {
        Hide();
    }
    if (TargetSound* sound = Get<TargetSound>()) sound->PlaySound(ETargetSoundType::Death);
}

void TargetBase::Hide() {
    // The object is only moved out of sight and stays active, so OnDisable does not run here.
    GetObject().SetPosition(kHidePos);
}

void TargetBase::FallDown() {
    Object& target = GetObject();
    const float heading = target.LocalEuler().y;
    DebugLog("{}", target.Euler().y);
    // The heading reads from 0 to 360: a figure at 330 counts as turned away, as one at 60 does.
    const bool turnedAway = heading > kTurnedAwayDegrees;
    const Vec3 position = target.LocalPosition();
    // Only the tilt changes; the heading is kept, while the move below brings the figure to height
    // 0 and 2 further along z.
    Tweens::RotateLocal(target, {turnedAway ? -90 : 90, heading, 0}, kFallSeconds).With(Ease::InOutBack);
    Tweens::MoveLocal(target, {position.x, 0, position.z + kFallMetres}, kFallSeconds).With(Ease::InOutBack);
}

void TargetBase::LeaveRemains(const Remains& remains) {
    const auto replace = [this, breaks = remains.type == PrefabType::Item](Object& instance) {
        Object& target = GetObject();
        instance.SetPosition(target.Position());
        instance.SetLocalScale(target.LocalScale());
        if (breaks) {
            // The pose has to be complete before Init, which reads the pieces' world positions to
            // find their middle.
            instance.SetLocalRotation(target.LocalRotation());
            instance.GetOrAdd<Chips>().Init();
        }
        // If the target has been set up again by the time the instance arrives, it keeps its size.
        if (!mIsLive) target.SetLocalScale(0);
    };
    PoolManager::Instance()->GetPrefab(remains.name, GetObject().Parent(), remains.type, WhileAlive(replace));
}

}  // namespace wm
