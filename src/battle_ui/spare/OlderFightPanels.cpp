/*
 * Binds the action "EixtBattle" to a method that gives the panel's object back before it changes
 * the game state; the other panel has no behaviour of its own.
 */
#include "battle_ui/spare/OlderFightPanels.h"

#include "engine/scene/Fields.h"
#include "frame/GameMain.h"
#include "frame/pool/PoolManager.h"

namespace wm {

WINDMARK_COMPONENT(pkUIPVEChallengePanel);
WINDMARK_COMPONENT(pkUIPVEFightPanel);

void pkUIPVEFightPanel::Describe(Fields& fields) {
    fields.Action("EixtBattle", [this] { EixtBattle(); });
}

void pkUIPVEFightPanel::EixtBattle() {
    PoolManager::Instance()->RetrunPrefab(&GetObject());
    GameMain::Instance()->ChangeState(EGameStateType::Lobby);
}

}  // namespace wm
