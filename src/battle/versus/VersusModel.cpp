/*
 * Sets up and ends a match between the local archer and the computer. InitModel checks the field,
 * draws the local archer's side and lets the derived mode reset itself before the base model is
 * initialised. Each archer is then seated on his side as he loads, and gets a record made by the
 * derived mode. On exit the delayed calls are cancelled and the archers stopped before the base
 * cleans up.
 */
#include "battle/versus/VersusModel.h"

#include "battle/BattleManager.h"
#include "battle/archer/PlayerAuthority.h"
#include "battle/shot/ArrowLogic.h"
#include "battle/versus/PlayerAI.h"
#include "engine/core/Log.h"
#include "frame/GameDataCenter.h"
#include "frame/panels/NewUIManager.h"

namespace wm {

const PvpFieldData& CurrentField() {
    const PvpFieldData* field = GameDataCenter::Instance()->CurPVPFieldData();
    if (!field) throw std::logic_error("no versus field has been chosen");
    return *field;
}

void VersusModel::InitModel(ModelType modelType, std::shared_ptr<NewStageData> stageData,
                            std::string_view cameraPosPrefabName) {
    // CurrentField would throw without a field, so the match is abandoned here before anything is
    // built.
    if (!GameDataCenter::Instance()->CurPVPFieldData()) return BattleManager::Instance()->Abandon("it has no field");
    // Must be drawn before the archers are seated, because Seat finds their places through SideOf.
    mPlayerBrithType = GetRandom().Int(0, 2) == 1 ? BrithType::Right : BrithType::Left;
    Log::Info("[PVP]玩家出生位置{0}", static_cast<int>(mPlayerBrithType));
    Prepare();
    ModelBase::InitModel(modelType, std::move(stageData), cameraPosPrefabName);
    NewUIManager::Instance()->AddUI(mFightPanel, UIMatchType::Width, UiType::Full);
}

BrithType VersusModel::SideOf(PlayerType archer) const {
    if (archer == PlayerType::Authority) return mPlayerBrithType;
    // Whoever is not the local archer gets the opposite side, so the two can't share a place.
    return mPlayerBrithType == BrithType::Left ? BrithType::Right : BrithType::Left;
}

void VersusModel::CreatePlayers() {
    LoadArcher("pkPlayerAuthority",
               [this](PlayerBase& archer) { CurAuthority()->InitAuthority(*this, Seat(archer, kLocalPlayerID)); });
    LoadArcher("pkPlayerAI", [this](PlayerBase& archer) {
        archer.Require<PlayerAI>().InitAI(*this, Seat(archer, kComputerPlayerID), MakeShotModel());
    });
}

/// Stands the archer on his side, and makes his record.
BattleRecord VersusModel::Seat(PlayerBase& archer, int playerID) const {
    const Object& place = BattleManager::Instance()->BrithManager().GetBrithPos(SideOf(archer.CurPlayerType()));
    archer.GetObject().SetPosition(place.Position());
    BattleRecord record = MakeRecord();
    record->Init(playerID);
    return record;
}

void VersusModel::StopArchers() {
    IsCanDraw = false;
    for (PlayerBase* archer : CurPlayers()) {
        const ArrowLogic* arrow = archer->CurLifeArrow();
        const bool isNocked = arrow && arrow->CurArrowStage() == ArrowState::Birth;
        // The local archer is told only while his arrow is still in its Birth stage, so one in
        // flight is left alone. The computer is told in any case, even with no arrow, because it
        // may be pausing or looking around before the draw.
        if (isNocked || archer != CurAuthority()) archer->OverTimeShoot();
    }
}

void VersusModel::GameExit() {
    CancelInvoke();
    StopArchers();
    ModelBase::GameExit();
}

}  // namespace wm
