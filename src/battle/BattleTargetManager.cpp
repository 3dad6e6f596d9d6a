/*
 * Collects the running scoring faces under the stage root and shares them out among the archers by
 * distance. InitBattleData has to come first, since GetTarget and SetStopTag compare the owner ids
 * that it sets, and the position getters index the same list and need at least one face.
 * CleraResorce empties the list and hands the flags back.
 */
#include "battle/BattleTargetManager.h"

#include <algorithm>

#include "battle/BattleManager.h"
#include "battle/archer/PlayerBase.h"
#include "battle/modes/ModelBase.h"
#include "battle/targets/TargetScoreBase.h"
#include "engine/core/Log.h"
#include "frame/GameLayerType.h"

namespace wm {

void BattleTargetManager::InitBattleData(const ModelBase& model) {
    mTargets.clear();
    for (TargetScoreBase* face : model.StageRoot().GetAllInChildren<TargetScoreBase>()) {
        if (face->IsRunning()) mTargets.emplace_back(face);
    }
    // With fewer than two faces no owner is set here; GetTarget then falls back to the first face
    // for everybody.
    if (mTargets.size() < 2) return;

    for (const PlayerBase* player : model.CurPlayers()) {
        const auto distance = [player](const TargetScoreBase* face) {
            return glm::distance(face->GetObject().Position(), player->GetObject().Position());
        };
        // The size check above also keeps the list from being empty, which ranges::min requires.
        // On a tie the face found first wins.
        std::ranges::min(mTargets, {}, distance)->SetMasterID(player->PlayerID());
    }
}

void BattleTargetManager::CleraResorce() {
    mTargets.clear();
    mStopTag.ReturnAll();
}

TargetScoreBase* BattleTargetManager::GetTarget(int playerID) const {
    if (mTargets.empty()) return nullptr;
    const auto own = std::ranges::find(mTargets, playerID, &TargetScoreBase::MasterID);
    return own == mTargets.end() ? mTargets.front() : *own;
}

Object& BattleTargetManager::GetRoundPriorPos() const {
    const auto x = [](const TargetScoreBase* face) { return face->GetObject().Position().x; };
    // The iterator is turned into an index so that at() throws on an empty list, where
    // dereferencing the end would be undefined.
    return mTargets.at(std::ranges::min_element(mTargets, {}, x) - mTargets.begin())->GetObject();
}

Object& BattleTargetManager::GetPVEPos() const {
    return mTargets.at(GetRandom().Int(0, static_cast<int>(mTargets.size())))->GetObject();
}

Vec3 BattleTargetManager::GetTargetZero() const {
    return mTargets.at(0)->GetObject().Position();
}

void BattleTargetManager::SetStopTag(int playerID) {
    if (mTargets.size() < 2) return;
    // The flags of the turn before go back first, or the new shooter's own face could stay
    // blocked.
    mStopTag.ReturnAll();
    for (const TargetScoreBase* face : mTargets) {
        if (face->MasterID() == playerID) continue;
        mStopTag.Take("pkTargetStopFlag", &face->GetObject(), PrefabType::Item,
                      [](Object& flag) { flag.SetLayerOfTree(GameLayerType::Impenetrable); });
    }
}

void BattleTargetManager::OutPutInfo() const {
    const ModelBase* model = BattleManager::RunningModel();
    if (!model) return;
    const ModelType type = model->CurModelType();
    // PvpRound expects two faces and PvpLimit one. A mismatch is only logged, and the battle goes
    // on.
    if ((type == ModelType::PvpRound && mTargets.size() != 2) ||
        (type == ModelType::PvpLimit && mTargets.size() != 1)) {
        Log::Error("当前模式：{}，目标体数量错误：{}", static_cast<int>(type), mTargets.size());
    }
}

}  // namespace wm
