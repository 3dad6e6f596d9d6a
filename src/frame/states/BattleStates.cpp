#include "frame/states/GameStates.h"

namespace wm {

void AddBattleStates(GameStateMachine& states) {
    states.Add(EGameStateType::BattleResourceLoading, {});
}

}  // namespace wm
