/*
 * Brings the player back to the lobby page that matches NowMainMode, then idles there. The Lobby
 * state requests the main frame and, for most modes, a full page beside it; the frame's callback
 * moves the game on to LobbyFinish. That state takes down the waiting panel and clears memory at
 * intervals. What the pages show is read from GameDataCenter when they are delivered, not when
 * they are requested.
 */
#include "battle/home/HomePageManager.h"
#include "battle_ui/stage/StageEntry.h"
#include "battle_ui/versus/entry/UIPVPMenuPanel.h"
#include "engine/core/Log.h"
#include "frame/Config.h"
#include "frame/GameDataCenter.h"
#include "frame/GameMain.h"
#include "frame/audio/AudioManager.h"
#include "frame/overlays/pkUIWaittingPanel.h"
#include "frame/panels/NewUIManager.h"
#include "frame/pool/PoolManager.h"
#include "frame/states/GameStates.h"
#include "lobby_ui/chapters/pkUIPVEMapPanelNew.h"
#include "lobby_ui/main/UIMainMenuPanelNew.h"
#include "progress/shop/SubscribeManager.h"
#include "progress/stages/StageInforManager.h"

namespace wm {
namespace {

/// Rebuilds the lobby around the page from which the player left it.
class GameFSM_Lobby : public StateBehaviour {
    static constexpr int kFirstStage = 1;

    void Enter() override {
        GetInput().SetMultiTouch(false);
        SubscribeManager::ResetTryEquipmentInfo();
        OpenPages();
        AudioManager::Instance()->PlayBGAudio("pkMenu");
        PoolManager::Instance()->GetPrefab("pkHomePageManager", &GameMain::Instance()->GetObject(), PrefabType::Item,
                                           [](HomePageManager& home) { home.Init(); });
    }

    static void OpenPages() {
        using enum MainMenuType;
        // A reference, so the tutorial case below changes the shared mode and not a copy.
        MainMenuType& mode = GameDataCenter::Instance()->NowMainMode;
        switch (mode) {
            case PVEArenaGame:
            case PVEAdventure: OpenFrame(mode); return OpenStageMap({});
            case PVPLimit:
            case PVPRound: OpenFrame(mode); return OpenVersusMenu();
            // Both tutorials come back as Tutorial on the arena page, and the first stage is
            // offered once the map has been set up.
            case Tutorial:
            case TutorialAdventure:
                mode = Tutorial;
                OpenFrame(PVEArenaGame);
                return OpenStageMap(OfferFirstStage);
            // Any other mode gets the mode chooser alone, with no full page.
            default: return OpenFrame(Mode);
        }
    }

    static void OpenFrame(MainMenuType page) {
        NewUIManager::Instance()->AddUI(
            "pkUIMainMenuPanelNew", UIMatchType::Height, UiType::Top, [page](UIMainMenuPanelNew& frame) {
                page == MainMenuType::Mode ? frame.BtnClickModeChoose() : frame.SetNowType(page);
                // Changed here and not in Enter, so that LobbyFinish cannot begin before the frame
                // exists. The map or versus page does not hold it back.
                GameMain::Instance()->ChangeState(EGameStateType::LobbyFinish);
            });
    }

    // The action is copied into the callback because it runs only after the page has been
    // initialised; an empty one is skipped.
    static void OpenStageMap(Action then) {
        NewUIManager::Instance()->AddUI(
            "pkUIPVEMapPanelNew", UIMatchType::Height, UiType::Full, [then](pkUIPVEMapPanelNew& page) {
                const GameDataCenter& state = *GameDataCenter::Instance();
                const int frontier = StageInforManager::GetMaxUnlockStageID(state.PVEMapID);
                // Entered as a return from a stage: the stage last played comes first, then the
                // furthest one unlocked on this map.
                page.Init(state.PVEMapID, {MapEnterState::InTheGame, state.CurStageIndex, frontier});
                if (then) then();
            });
    }

    static void OfferFirstStage() {
        // Set before the stage is opened, so that StageEntry finds the arena mode in place.
        GameDataCenter::Instance()->CurPveMode = NowPveNewMode::Arena;
        StageEntry::Open(kFirstStage);
    }

    static void OpenVersusMenu() {
        NewUIManager::Instance()->AddUI("pkUIPVPMenuPanel", UIMatchType::Height, UiType::Full,
                                        [](UIPVPMenuPanel& menu) {
                                            menu.Restart(GameDataCenter::Instance()->NowMainMode);
                                            menu.ForceToJump(GameDataCenter::Instance()->PVPMeumID);
                                        });
    }
};

/// The lobby at rest, which clears memory from time to time.
class GameFSM_LobbyFinish : public StateBehaviour {
    void Enter() override {
        pkUIWaittingPanel::Instance()->RetrunSelf();
        Log::Info("The lobby is ready");
    }

    void Update() override {
        mCurLifeTimer += DeltaTime();
        // The limit is read on every Update, so a value set by the low-memory handler counts at
        // once.
        if (mCurLifeTimer < Config::Instance()->PrefabLifeTimer()) return;
        // Starts from zero and drops the overshoot, so intervals are slightly longer than the
        // limit.
        mCurLifeTimer = 0;
        GameMain::Instance()->ClearMemory();
    }

    float mCurLifeTimer = 0;
};

}  // namespace

void AddLobbyStates(GameStateMachine& states) {
    states.Add<GameFSM_Lobby>(EGameStateType::Lobby);
    states.Add<GameFSM_LobbyFinish>(EGameStateType::LobbyFinish);
}

}  // namespace wm
