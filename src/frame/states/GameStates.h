#pragma once

#include "engine/core/StateMachine.h"
#include "frame/EGameStateType.h"

namespace wm {

using GameStateMachine = StateMachine<EGameStateType>;

/// The start-up sequence.
void AddLoginState(GameStateMachine& states);
/// Two of its steps, which the test scenes take by themselves. `configured` runs when the download has ended.
void AddManagers(Action configured);
void StartOutsideServices();

/// Lobby and LobbyFinish.
void AddLobbyStates(GameStateMachine& states);
/// From BattleResourceLoading to BattleResourceClear.
void AddBattleStates(GameStateMachine& states);

}  // namespace wm
