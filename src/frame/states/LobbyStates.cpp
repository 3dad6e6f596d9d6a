#include "frame/Config.h"
#include "frame/GameMain.h"
#include "frame/overlays/pkUIWaittingPanel.h"
#include "frame/states/GameStates.h"

namespace wm {
namespace {

/// The lobby at rest, which clears memory from time to time.
class GameFSM_LobbyFinish : public StateBehaviour {
    void Enter() override { pkUIWaittingPanel::Instance()->RetrunSelf(); }

    void Update() override {
        mCurLifeTimer += DeltaTime();
        if (mCurLifeTimer < Config::Instance()->PrefabLifeTimer()) return;
        mCurLifeTimer = 0;
        GameMain::Instance()->ClearMemory();
    }

    float mCurLifeTimer = 0;
};

}  // namespace

void AddLobbyStates(GameStateMachine& states) {
    states.Add(EGameStateType::Lobby,
               {.enter = [] { GameMain::Instance()->ChangeState(EGameStateType::LobbyFinish); }});
    states.Add<GameFSM_LobbyFinish>(EGameStateType::LobbyFinish);
}

}  // namespace wm
