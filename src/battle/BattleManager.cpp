/*
 * Takes a battle from the chosen stage to its clean-up. Init checks the stage and takes the
 * template of its mode from the pool; InitBattleData readies targets and model; ChangeGameing
 * opens play, after a countdown except in the tutorial stage. The model held in mCurModel runs the
 * mode itself, while this class moves the game between states. Every return to the lobby,
 * including that of an abandoned stage, passes through ResouceClear.
 */
#include "battle/BattleManager.h"

#include <algorithm>

#include "battle/BattleConfig.h"
#include "battle/BattleTargetManager.h"
#include "battle/PlayerBrithManager.h"
#include "battle/StageCheck.h"
#include "battle/TuningPanel.h"
#include "battle/modes/ModelBase.h"
#include "engine/core/Log.h"
#include "frame/GameDataCenter.h"
#include "frame/GameMain.h"
#include "frame/audio/AudioManager.h"
#include "frame/panels/NewUIManager.h"
#include "frame/pool/PoolManager.h"

namespace wm {

namespace {

constexpr float kReadyGoSeconds = 3;

struct ModeTemplates {
    ModelType type;
    std::string_view model;
    std::string_view cameraAnchors = "pkPveCameraPosInfos";
};

// A mode without a row here cannot be played: Init abandons its stage. Rows with two values take
// the default camera anchors.
constexpr ModeTemplates kModes[] = {
    {ModelType::PvpRound, "pkModelPvpRoundOffLine", "pkRoundCameraPosInfos"},
    {ModelType::PvpLimit, "pkModelPvpLimitOffLine", "pkLimitCameraPosInfos"},
    {ModelType::PveNormal, "pkModelPveNormal"},
    {ModelType::PveLimit, "pkModelPveLimit"},
    {ModelType::PveHostage, "pkModelPveHostage"},
    {ModelType::PveZombie, "pkModelPveZombie"},
    {ModelType::TutorialStage, "pkModelTutorialStage"},
    {ModelType::AdventrueTutorial, "pkModelAdventrueTutorial"},
    {ModelType::Test, "pkModelLocalTest"},
};

}  // namespace

WINDMARK_COMPONENT(BattleManager);

// Null both when there is no manager and when no battle has a model yet.
ModelBase* BattleManager::RunningModel() {
    return Instance() ? Instance()->CurModel() : nullptr;
}

void BattleManager::Describe(Fields& fields) {
    fields.Ref("PlayerBrithManager", mBrithManager);
}

void BattleManager::Awake() {
    GetObject().Add<BattleConfig>();
    mTargetManager = GetObject().Add<BattleTargetManager>();
    // However the lobby is reached, no battle goes on behind it.
    GameMain::ChangeGameStateEvent().Subscribe(this, [this](EGameStateType state) {
        if (state == EGameStateType::Lobby) ResouceClear();
    });
}

void BattleManager::Init() {
    // Set before the checks, so that ResouceClear also tidies up after a stage that is abandoned.
    mInBattle = true;
    mVIPResurrectMax = BattleConfig::Instance()->mVIPResurrectMax;
    // The free resurrections are part of the maximum: with 2 in all and 1 free for a VIP, 1 is
    // left here.
    mCurResurrectCount = BattleConfig::Instance()->mResurrectMax - mVIPResurrectMax;

    const std::shared_ptr<NewStageData> stage = GameDataCenter::Instance()->CurStageData();
    if (!stage) return Abandon("it has no file");
    const ModelType type = GameDataCenter::Instance()->CurModelType();
    const auto mode = std::ranges::find(kModes, type, &ModeTemplates::type);
    // The test mode has no end, so it exists only beside the tuning panel.
    const bool isStrayTest = type == ModelType::Test && !TuningPanel::InTestMode();
    // The test for the end of the table must come first, since the last one reads the row.
    if (mode == std::end(kModes) || isStrayTest || !PoolManager::HasPrefab(mode->model, PrefabType::Logic)) {
        return Abandon(fmt::format("没有该模式：{}", static_cast<int>(type)));
    }
    stage->ReadTargetData();
    if (const auto fault = FindStageFault(*stage)) return Abandon(*fault);

    AudioManager::Instance()->PlayBGAudio(stage->newStageMapName);
    // The callback may hold a pointer to the row, as the table lasts as long as the program, and
    // its copy of stage keeps the data alive. The model is stored before InitModel runs.
    mPrefabs.Take(mode->model, &GetObject(), PrefabType::Logic, [this, mode, stage](ModelBase& model) {
        mCurModel = model;
        model.InitModel(mode->type, stage, mode->cameraAnchors);
    });
}

void BattleManager::Abandon(std::string_view reason) {
    const auto& stage = GameDataCenter::Instance()->CurStageData();
    Log::Error("The stage {} cannot be played: {}", stage ? stage->StageSceneName : "that was chosen", reason);
    // Not at once, since the loading that found the fault may still be under way.
    Invoke("Abandon", 0, [] {
        NewUIManager::Instance()->LobbyScene().RemoveSceneUI();
        GameMain::Instance()->ChangeState(EGameStateType::Lobby);
    });
}

// Needs the model that Init stored, so it must not run for an abandoned stage.
void BattleManager::InitBattleData() {
    mTargetManager->InitBattleData(*mCurModel);
    mCurModel->InitBattleData();
    if (mCurModel->CurModelType() == ModelType::TutorialStage) return ChangeGameing();

    PlayAudio(AudioEnum::pkaudio_voReady);
    PoolManager::Instance()->GetPrefab("pkEffect_ready_go", &NewUIManager::Instance()->WidthCanvas(),
                                       PrefabType::UIAnimation);
    // The name lets UIExitGame cancel the start if the player leaves during the countdown.
    Invoke("ChangeGameing", kReadyGoSeconds, [this] { ChangeGameing(); });
}

void BattleManager::ChangeGameing() {
    if (mCurModel->CurModelType() != ModelType::TutorialStage) PlayAudio(AudioEnum::pkaudio_voGo);
    GameMain::Instance()->ChangeState(EGameStateType::Gameing);
    mCurModel->Gameing();
}

// Uses up the free VIP resurrections first. With one of each, the first call lowers
// mVIPResurrectMax to 0 and the second mCurResurrectCount.
void BattleManager::GameResurrect(int value) {
    --(mVIPResurrectMax > 0 ? mVIPResurrectMax : mCurResurrectCount);
    mCurModel->GameResurrect(value);
}

void BattleManager::GameSettelment() {
    if (mCurModel) mCurModel->Settle();
}

// Does nothing once the battle is settled. Otherwise the pending start is cancelled first, or it
// would switch the game back to Gameing after the exit.
void BattleManager::UIExitGame() {
    if (!mCurModel || mCurModel->IsSettled()) return;
    CancelInvoke("ChangeGameing");
    mCurModel->GameExit();
    GameMain::Instance()->ChangeState(EGameStateType::GameExit);
}

void BattleManager::UIBattleFinish() {
    if (mInBattle) GameMain::Instance()->ChangeState(EGameStateType::BattleResourceClear);
}

void BattleManager::ResouceClear() {
    // Clears the flag while testing it, so a second call for the same battle has no effect.
    if (!std::exchange(mInBattle, false)) return;
    // Drops every delayed call, since ChangeGameing would use the model that is about to go.
    CancelInvoke();
    mTargetManager->CleraResorce();
    // The model may be null here if the stage was abandoned. It clears its own things before the
    // prefabs go back to the pool.
    if (ModelBase* model = std::exchange(mCurModel, nullptr)) model->ClearResource();
    mPrefabs.ReturnAll();
    PoolManager::Instance()->RetrunPrefab(&GetObject());
}

}  // namespace wm
