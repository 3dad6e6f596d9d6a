/*
 * Numbers the states that GameMain announces and requests from its state machine; 3 is not used.
 */
#pragma once

namespace wm {

enum class EGameStateType {
    Login = 0,
    Lobby = 1,
    BattleResourceLoading = 2,
    Gameing = 4,
    GameOver = 5,
    GameExit = 6,
    BattleResourceClear = 7,
    BattleDataInit = 8,
    Resurrect = 9,
    BattleRetry = 10,
    LobbyFinish = 11,
};

}  // namespace wm
