/*
 * Gives targets their hit points' end and reports to the running mode. A hit lowers the points in
 * the shared base, and the one that uses them up calls the virtual TargetDeath, where zombies,
 * terrorists and hostages first tell their mode and then pass on to the common death. Zombies and
 * terrorists also add themselves to the mode's count when set up.
 */
#include "battle/targets/TargetKinds.h"

#include "battle/BattleManager.h"
#include "battle/modes/StageModels.h"
#include "engine/core/Log.h"

namespace wm {

namespace {

constexpr std::string_view kDistanceReport = "CheckDistance";
constexpr float kFirstReportSeconds = 2, kReportSeconds = 1;

/// Null in another mode, where a figure is a target like any other.
template <class Model>
Model* RunningMode() {
    // The cast also gives null when no mode is running.
    return dynamic_cast<Model*>(BattleManager::RunningModel());
}

}  // namespace

void MortalTarget::HitTarget(int ring) {
    // Hits after death are ignored, so a target dies, and is reported to its mode, once per Init.
    if (!mIsLive) return;
    mHP -= ring;
    if (mHP > 0) return;
    // Cleared before TargetDeath, because the remains shrink the target only when it is no longer
    // live.
    mIsLive = false;
    if (mLogsDeath) Log::Info("{} death!", GetObject().Name());
    RunGuarded(this, [this] { TargetDeath(); });
}

void TargetZombie::Init(const TargetData& data, lTargetAnimation* motion) {
    MortalTarget::Init(data, motion);
    // The repeating report below holds on to the mode, so it is kept as a handle rather than a
    // bare pointer.
    const Handle mode = RunningMode<ModelPveZombie>();
    if (!mode) return;
    ++mode->ZombieSum;
    InvokeRepeating(kDistanceReport, kFirstReportSeconds, kReportSeconds,
                    [this, mode] { mode->CheckZombieDistance(GetObject().Position().z); });
}

void TargetZombie::TargetDeath() {
    // Cancelled by name and before the common death, which may start a delayed hide that must
    // survive.
    CancelInvoke(kDistanceReport);
    if (auto* mode = RunningMode<ModelPveZombie>()) mode->ZombieDeath();
    MortalTarget::TargetDeath();
}

void TargetTerrorist::Init(const TargetData& data, lTargetAnimation* motion) {
    MortalTarget::Init(data, motion);
    if (auto* mode = RunningMode<ModelPveHostage>()) ++mode->TerroristSum;
}

void TargetTerrorist::TargetDeath() {
    if (auto* mode = RunningMode<ModelPveHostage>()) mode->TerroristDeath();
    MortalTarget::TargetDeath();
}

void TargetHostage::TargetDeath() {
    if (auto* mode = RunningMode<ModelPveHostage>()) mode->HostageDeath();
    MortalTarget::TargetDeath();
}

TargetBase* AddTargetKind(Object& object, TargetType type) {
    switch (type) {
        case TargetType::Non: return &object.Add<TargetBase>();
        case TargetType::Normal: return &object.Add<NormalTarget>();
        case TargetType::ForbiddenPierce: return &object.Add<TargetBrokenItem>();
        case TargetType::Zombie: return &object.Add<TargetZombie>();
        case TargetType::Animal: return &object.Add<AnimalTarget>();
        case TargetType::Terrorist: return &object.Add<TargetTerrorist>();
        case TargetType::Hostage: return &object.Add<TargetHostage>();
        // The caller has to handle null, as TargetDriver does by logging and choosing the default
        // layer.
        default: return nullptr;
    }
}

}  // namespace wm
