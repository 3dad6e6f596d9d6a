#include "battle/StageCheck.h"

#include <algorithm>

#include "battle/targets/TargetBase.h"
#include "config/stages/NewStageData.h"
#include "config/tables/EquipmentTables.h"
#include "config/tables/StageTables.h"
#include "engine/core/Text.h"
#include "frame/pool/PoolManager.h"
#include "progress/SaveManager.h"

namespace wm {

namespace {

bool LacksCoinRow(const NewStageData& stage) {
    const bool paysCoins = stage.mModleType >= ModelType::PveNormal && stage.mModleType <= ModelType::AdventrueTutorial;
    const std::optional<int> id = ParseInt(stage.StageSceneName);
    return paysCoins && !(id && CoinC::mCoins().Contains(*id));
}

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

/// A line of fathers that is longer than the list has come round to itself.
bool HasCycle(const std::vector<TargetData>& targets) {
    return std::ranges::any_of(targets, [&](const TargetData& target) {
        int fatherID = target.mFatherNodeID;
        for (std::size_t depth = 0; depth <= targets.size(); ++depth) {
            const auto father = std::ranges::find(targets, fatherID, &TargetData::mID);
            if (fatherID <= 0 || father == targets.end()) return false;
            fatherID = father->mFatherNodeID;
        }
        return true;
    });
}

}  // namespace

std::optional<std::string> FindStageFault(const NewStageData& stage) {
    if (stage.mTargets.empty()) return "it has no targets";
    if (LacksCoinRow(stage)) return "it has no row in the coin table";
    if (const auto name = MissingTemplate(stage)) return "there is no template \"" + *name + "\"";
    if (HasCycle(stage.mTargets)) return "its targets carry each other in a circle";
    return std::nullopt;
}

}  // namespace wm
