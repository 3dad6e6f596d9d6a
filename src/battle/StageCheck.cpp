/*
 * Looks for the first reason why a stage cannot be played and returns it as a piece of a sentence.
 * FindStageFault runs its checks one after another and stops at the first hit, so a stage with
 * several faults reports one at a time.
 */
#include "battle/StageCheck.h"

#include <algorithm>
#include <unordered_map>

#include "battle/targets/TargetBase.h"
#include "config/stages/NewStageData.h"
#include "config/tables/EquipmentTables.h"
#include "config/tables/StageTables.h"
#include "config/tables/WindTables.h"
#include "engine/core/Text.h"
#include "frame/pool/PoolManager.h"
#include "progress/SaveManager.h"

namespace wm {

namespace {

// The range test leans on the order of ModelType: a mode placed between PveNormal and
// AdventrueTutorial will need a coin row too. The scene name has to parse as the row's id, and one
// that does not parse counts as a missing row.
bool LacksCoinRow(const NewStageData& stage) {
    const bool paysCoins = stage.mModleType >= ModelType::PveNormal && stage.mModleType <= ModelType::AdventrueTutorial;
    const std::optional<int> id = ParseInt(stage.StageSceneName);
    return paysCoins && !(id && CoinC::mCoins().Contains(*id));
}

// Names the first prefab that the pool does not have: the map, then each target and its remains if
// it leaves some, then the equipment that the player has chosen.
std::optional<std::string> MissingTemplate(const NewStageData& stage) {
    if (!PoolManager::HasPrefab(stage.newStageMapName, PrefabType::Scene)) return stage.newStageMapName;
    for (const TargetData& target : stage.mTargets) {
        if (!PoolManager::HasPrefab(target.mPrefabName, PrefabType::Item)) return target.mPrefabName;
        const auto remains = RemainsOf(target);
        if (remains && !PoolManager::HasPrefab(remains->name, remains->type)) return remains->name;
    }
    for (const EquipmentType type : EquipmentTables::kTypes) {
        const std::string& name = EquipmentTables::Get(type, Player().NowChoose(type))->prefabName;
        if (!PoolManager::HasPrefab(name, PrefabType::Item)) return name;
    }
    return std::nullopt;
}

/// Whether a line of fathers comes round to itself. Each target is walked once.
bool HasCycle(const std::vector<TargetData>& targets) {
    // emplace keeps the first of two targets with the same id, so a duplicate does not change the
    // father already noted.
    std::unordered_map<int, int> fatherOf;
    for (const TargetData& target : targets) fatherOf.emplace(target.mID, target.mFatherNodeID);
    enum class Walk { Walking, Done };
    std::unordered_map<int, Walk> walked;
    for (const TargetData& target : targets) {
        std::vector<int> line;
        // The climb ends at an id of 0 or below, or at one that no target of the stage has; both
        // count as the top.
        for (int id = target.mID; id > 0 && fatherOf.contains(id); id = fatherOf.at(id)) {
            const auto [seen, isNew] = walked.emplace(id, Walk::Walking);
            // An id still marked Walking belongs to this same line. If 3 hangs on 5 and 5 on 3,
            // the climb goes 3, 5, 3 and returns true. A Done id was cleared by an earlier line,
            // so the climb can stop there.
            if (!isNew && seen->second == Walk::Walking) return true;
            if (!isNew) break;
            line.push_back(id);
        }
        // Without this mark, a second child of the same father would meet a Walking id and look
        // like a circle.
        for (const int id : line) walked[id] = Walk::Done;
    }
    return false;
}

std::optional<std::string> FindDamage(const NewStageData& stage) {
    constexpr float kLeastScale = 1e-3f;
    if (std::min({stage.NeedScore1, stage.NeedScore2, stage.NeedScore3}) < 0) return "a star needs a score below 0";
    if (!WindLevelC::mWindLevels().Contains(stage.WindLevel)) {
        return fmt::format("there is no wind level {}", stage.WindLevel);
    }
    for (const TargetData& target : stage.mTargets) {
        // One flat axis is enough to fail. The absolute value lets mirrored targets through: -1
        // passes, 0.0005 does not.
        if (glm::any(glm::lessThan(glm::abs(target.mLocalScale), Vec3(kLeastScale)))) {
            return fmt::format("the target {} has a scale of nothing", target.mID);
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> FindStageFault(const NewStageData& stage) {
    if (stage.mTargets.empty()) return "it has no targets";
    if (LacksCoinRow(stage)) return "it has no row in the coin table";
    if (auto damage = FindDamage(stage)) return damage;
    if (const auto name = MissingTemplate(stage)) return "there is no template \"" + *name + "\"";
    if (HasCycle(stage.mTargets)) return "its targets carry each other in a circle";
    return std::nullopt;
}

}  // namespace wm
