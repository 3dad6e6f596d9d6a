/*
 * Starts the game through a queue of four steps: the loading screen, the configuration forms, the
 * managers, and the outside services with the pool's first prefabs. Update runs a step only when
 * _isNextAction is set, and each step sets it again when its own work, often a callback, has
 * ended. The last step leaves for the lobby or, for a new player, straight for the tutorial
 * battle. AddManagers and StartOutsideServices stand outside the state so that they can be called
 * without the sequence.
 */
#include <deque>

#include "config/FormManager.h"
#include "config/download/ServerConfigDownFileManager.h"
#include "config/stages/StageDataManager.h"
#include "config/tables/ExConfig.h"
#include "engine/core/Log.h"
#include "engine/ui/Interface.h"
#include "frame/Config.h"
#include "frame/GameDataCenter.h"
#include "frame/GameMain.h"
#include "frame/MainTaskProcessor.h"
#include "frame/audio/AudioManager.h"
#include "frame/overlays/pkUIWaittingPanel.h"
#include "frame/panels/NewUIManager.h"
#include "frame/pool/PoolManager.h"
#include "frame/pool/ResourceManager.h"
#include "frame/states/GameStates.h"
#include "frame/util/NumberManager.h"
#include "net/account/GameServer.h"
#include "net/account/MaskId.h"
#include "net/http/WWWDownload.h"
#include "platform/analytics/GameDotting.h"
#include "platform/device/LocalNotificationManager.h"
#include "platform/device/VibratorManager.h"
#include "progress/SaveManager.h"
#include "progress/shop/GameCenterLogic.h"
#include "progress/shop/ShopGuideManager.h"
#include "widgets/dialogs/UICommonTipPanel.h"

namespace wm {
namespace {

constexpr float kPrefabLifeMinutes = 0.3f;
constexpr int kFramesPerSecond = 60;
constexpr int kTutorialIndex = 0;

Object& Root() {
    return GameMain::Instance()->GetObject();
}

/// The start-up sequence: at most one step a frame, and each only when the one before has finished.
class GameFSM_Login : public StateBehaviour {
    using Step = void (GameFSM_Login::*)();

    void Enter() override {
        Config::Instance()->SetPrefabLifeTimer(kPrefabLifeMinutes);
        Log::Info("Clear timer: {}", Config::Instance()->PrefabLifeTimer());
        // The order matters: the loading screen comes up first, and LoadLogicObject ends in
        // EnterGame, which needs the GameDataCenter that InitSDK adds.
        _actions = {&GameFSM_Login::CreateUIManager, &GameFSM_Login::ReadForm, &GameFSM_Login::InitSDK,
                    &GameFSM_Login::LoadLogicObject};

        World& world = World::Current();
        world.TargetFrameRate = kFramesPerSecond;
        world.KeepScreenAwake = true;
        // Subscribed before the managers exist, which is why OnLowMemory checks for SaveManager
        // and GameDotting.
        world.LowMemory.Subscribe(this, OnLowMemory);
    }

    void Update() override {
        if (_actions.empty() || !_isNextAction) return;
        const Step step = _actions.front();
        _actions.pop_front();
        // Cleared before the step runs, since a step may finish within the call, as ReadForm can.
        // Clearing it afterwards would erase that signal and stall the start-up.
        _isNextAction = false;
        (this->*step)();
    }

    void CreateUIManager() {
        NewUIManager::Instance()->AddUI("pkLoading", UIMatchType::Width, UiType::Top,
                                        [this](Object&) { _isNextAction = true; });
    }

    void ReadForm() {
        FormManager::ReadFroms();
        Shared<Interface>().LanguageChanged();
        const Action goOn = [this] { _isNextAction = true; };
        // With no file set aside the step ends here. Otherwise goOn goes to the notice, and the
        // start-up stands still until the notice runs it.
        if (GetPrefs().SetAsideFile().empty()) return goOn();
        UICommonTipPanel::Show(UIMatchType::THeight, "Common_Title_Tips", "PROFILE_DAMAGED", "Common_BTN_OK2", goOn);
    }

    void InitSDK() {
        AddManagers([this] { _isNextAction = true; });
    }

    void LoadLogicObject() {
        StartOutsideServices();
        PoolManager& pool = *PoolManager::Instance();
        pool.PretreatmentPrefab("pkHomePageScene", PrefabType::Scene, 1);
        pool.PretreatmentPrefab("pkUIMainMenuPanelNew", PrefabType::UI, 1);
        // Only this last request carries a callback, so it alone decides when the start-up ends.
        pool.PretreatmentPrefab("pkUIImgModePanel", PrefabType::UI, 1, WhileAlive([this] { LoadLogicFinish(); }));
    }

    void LoadLogicFinish() {
        _isNextAction = true;
        Root().Add<GameCenterLogic>();
        EnterGame();
    }

    static void EnterGame() {
        if (Profile().IsPassTutorialPVE || Config::Instance()->mJumpTutorailStage) {
            // Covers the change to the lobby; LobbyFinish takes it down.
            pkUIWaittingPanel::Instance()->Show(true);
            return GameMain::Instance()->ChangeState(EGameStateType::Lobby);
        }
        // Type 1 teaches in the arena, any other value in the adventure.
        const NowPveNewMode mode =
            ExConfig::mData().teachingStageType == 1 ? NowPveNewMode::Arena : NowPveNewMode::Adventure;
        GameDataCenter& state = *GameDataCenter::Instance();
        // The stage index and data must be in GameDataCenter before the change of state, because
        // the battle is built for the stage found there.
        state.CurStageIndex = kTutorialIndex;
        state.SetCurStageData(StageDataManager::LoadStageData(StageC::GetStageID(mode, kTutorialIndex)));
        GameMain::Instance()->ChangeState(EGameStateType::BattleResourceLoading);
    }

    // Can run at any point after Enter, even before the profile is loaded; the uid is then
    // reported as a dash.
    static void OnLowMemory() {
        const std::string uid = SaveManager::Instance() ? Profile().uid : "-";
        const std::string device = GameDotting::GetSystemInfo();
        // Taken before the timer is set back below, so the report shows the value in force when
        // memory ran low.
        const std::string lifeTime = fmt::format("{}", Config::Instance()->PrefabLifeTimer());
        Log::Error("low memory-clearTimer:{},uid{} systemInfoL:{}", lifeTime, MaskId(uid), device);
        if (const auto dotting = GameDotting::Instance()) {
            dotting->SetAttributionDotting(EAttributionDottingType::low_memory,
                                           {{uid, device}, {"clearTimer", lifeTime}});
        }
        // Back to the start-up value, which the resting lobby picks up on its next Update.
        Config::Instance()->SetPrefabLifeTimer(kPrefabLifeMinutes);
    }

    std::deque<Step> _actions;
    // True while the next step may start; it begins true so that the first Update runs the first
    // step.
    bool _isNextAction = true;
};

}  // namespace

/// They start in this order, and the account service needs the profile.
void AddManagers(Action configured) {
    Object& root = Root();
    root.Add<WWWDownload>();
    root.Add<MainTaskProcessor>();
    root.Add<GameDotting>();
    root.Add<SaveManager>();
    root.Add<AudioManager>();
    root.Add<GameDataCenter>();
    root.Add<GameServer>();
    root.Add<VibratorManager>();
    root.Add<NumberManager>();
    root.Add<ShopGuideManager>();
    root.Add<LocalNotificationManager>();
    // Added last: the managers above exist by the time configured runs, even if Init were to call
    // it immediately.
    root.Add<ServerConfigDownFileManager>().Init(std::move(configured));
}

void StartOutsideServices() {
    // GetPrefab logs a missing template and returns null, which is ignored here, so the start-up
    // goes on without that service.
    ResourceManager::Instance()->GetPrefab("Prefabs/Logic/pkBraskletSdk");
    ResourceManager::Instance()->GetPrefab("Prefabs/Logic/pkAttributionCallbacks");
    PoolManager::Instance()->GetPrefab("pkAdsLogic", nullptr, PrefabType::Logic);
}

void AddLoginState(GameStateMachine& states) {
    states.Add<GameFSM_Login>(EGameStateType::Login);
}

}  // namespace wm
