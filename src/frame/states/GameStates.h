#pragma once

#include "engine/core/StateMachine.h"
#include "frame/EGameStateType.h"

namespace wm {

using GameStateMachine = StateMachine<EGameStateType>;

/// The start-up sequence.
void AddLoginState(GameStateMachine& states);
/// Lobby and LobbyFinish.
void AddLobbyStates(GameStateMachine& states);
/// From BattleResourceLoading to BattleResourceClear.
void AddBattleStates(GameStateMachine& states);

}  // namespace wm
