/*
 * Connects the running one-player battle to its fight panel. Init starts the report and registers
 * callbacks with the model, which then drive the wind dial, the score and the mission display. The
 * mission display arrives through a callback of its own, and only then does the derived panel hook
 * up its arrow count or its timer. At the end GameOver hides the buttons, updates the counters,
 * sends the report and schedules the flash, which in turn opens the result.
 */
#include "battle_ui/fight/UIPVEBase.h"

#include "battle/BattleManager.h"
#include "battle/archer/PlayerAuthority.h"
#include "battle/cameras/BattleCameraRoot.h"
#include "battle/modes/StageModels.h"
#include "battle_ui/Services.h"
#include "battle_ui/fight/ImgWind.h"
#include "battle_ui/fight/UIPVEMissionData.h"
#include "battle_ui/fight/UIPausePanel.h"
#include "battle_ui/fight/UIScoreNew.h"
#include "battle_ui/stage/Stars.h"
#include "battle_ui/stage/UIPVEResultPanelNew.h"
#include "config/tables/ExConfig.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "frame/GameDataCenter.h"
#include "frame/overlays/UICutscenesPanel.h"
#include "frame/panels/EventTriggerListener.h"
#include "frame/panels/NewUIManager.h"
#include "progress/SaveManager.h"
#include "progress/daily/TasksManager.h"
#include "progress/stages/StageInforManager.h"

namespace wm {
namespace {

/// Seconds after the game's end.
constexpr float kFlashDelay = 1, kInterstitialDelay = 1.9f;

template <class Model = ModelBase>
Model& RunningModel() {
    // Casting to a reference throws if the running model is of another type. There must be a
    // running model, so callers check for one first.
    return dynamic_cast<Model&>(*BattleManager::RunningModel());
}

void ShowInter() {
    BattleServices::ShowAd(EAdsSourceType::Non, ExConfig::mData().adPveEnd, [](bool) {});
}

}  // namespace

WINDMARK_COMPONENT(UIPVEArrowLimitFightPanel);
WINDMARK_COMPONENT(UIPVETimeLimitFightPanel);
WINDMARK_COMPONENT(UIPVEHostageFightPanel);
WINDMARK_COMPONENT(UIPVEZombieFightPanel);

void CancelDraw() {
    // May be called with no battle running or before the local archer exists; it then does
    // nothing.
    const ModelBase* model = BattleManager::RunningModel();
    if (model && model->CurAuthority()) model->CurAuthority()->StopDraw();
}

void UIPVEBase::Describe(Fields& fields) {
    fields.Ref("BtnReturnMenu", BtnReturnMenu).Ref("CannelShoot", CannelShoot);
    fields.Action("Pause", [] { UIPausePanel::Open(); });
}

void UIPVEBase::Awake() {
    // Reacts to the pointer entering, not to a click, so a finger that is already drawing the bow
    // can slide onto it to cancel.
    EventTriggerListener::Get(*CannelShoot).onEnter = [](Object&) { CancelDraw(); };
}

void UIPVEBase::Init() {
    if (!BattleManager::RunningModel()) return;
    const GameDataCenter& play = *GameDataCenter::Instance();
    const bool isAdventure = play.CurPveMode == NowPveNewMode::Adventure;
    // A negative star count is taken to mean that the stage has not been played before.
    mReport.Begin(isAdventure ? EBattleStageType::animal_pve : EBattleStageType::normal_pve, play.CurStageIndex,
                  StageInforManager::GetStageStar(play.CurStageIndex) < 0);
    // Left over from a versus battle, the mark would fail this stage whatever its score.
    Profile().IsLeaveInTheGame = false;
    DisappearBtnReturnAndCancel(true);

    ModelBase& model = RunningModel();
    model.RegisterChangeWindUI(WhileOpen([this](const WindInfo& wind) { CreatImgWind(wind); }));
    model.RegisterHitRingUI(WhileOpen([this](const BattleRecord& data) { ReflashLevelData(data); }));
    model.RegisterGameSettlementUI(WhileOpen([this](const BattleRecord& data) { GameOver(data); }));
    UIPVEMissionData::Show(GetObject(), [this](UIPVEMissionData& mission) {
        mPveMission = &mission;
        // Hooked up here and not in Init's own body, because the derived panels use mPveMission
        // without checking it. The model is looked up again, as the battle may have ended before
        // the display was ready.
        if (BattleManager::RunningModel()) AddEventAction();
    });
}

void UIPVEBase::Removed() {
    mPveMission = nullptr;
    MainMenuType& page = GameDataCenter::Instance()->NowMainMode;
    // Leaving a tutorial leads to the matching ordinary page, so that the menu does not return to
    // the tutorial.
    if (page == MainMenuType::Tutorial) page = MainMenuType::PVEArenaGame;
    if (page == MainMenuType::TutorialAdventure) page = MainMenuType::PVEAdventure;
}

void UIPVEBase::DisappearBtnReturnAndCancel(bool state) {
    BtnReturnMenu->SetActive(state);
    CannelShoot->SetActive(state);
}

void UIPVEBase::CreatImgWind(const WindInfo& wind) {
    // A calm stage gets no dial.
    if (wind.mWindForce != 0) ImgWind::Show(GetObject(), wind);
}

/// The camera opens close before a target and then travels back to the archer: until it is there, the dial would
/// stand over the target, so it stays out of sight.
void UIPVEBase::LateUpdate() {
    const ModelBase* model = BattleManager::RunningModel();
    // Looked up every frame, since the dial is only opened when a wind is first announced.
    ImgWind* dial = GetObject().GetInChildren<ImgWind>();
    if (!model || !dial) return;
    dial->GetObject().GetOrAdd<CanvasGroup>().SetAlpha(model->BattleCamera().IsMoving() ? 0 : 1);
}

void UIPVEBase::ReflashLevelData(const BattleRecord& data) {
    UIScoreNew::Show(GetObject(), data->mCurRing);
    // A hit may come before the mission display has opened; the score is shown all the same.
    if (mPveMission) mPveMission->ReflashLevelInfo(*data);
}

void UIPVEBase::GameOver(const BattleRecord& data) {
    DisappearBtnReturnAndCancel(false);
    BattleServices::ShowFinish(NewUIManager::Instance()->WidthCanvas());

    // Judged by the count as it stands before this game is entered below. With freeInterStageSum
    // at 3, a stored 2 brings no ad and a stored 3 does. The ad comes 0.9 seconds after the flash
    // starts.
    if (Profile().GetPlayerPlayStateCount() >= ExConfig::mData().freeInterStageSum)
        Invoke("ShowInter", kInterstitialDelay, ShowInter);
    Profile().SetPlayerPlayStateCount();
    TasksManager::Instance().AlterTasks(TaskKind::Stage);
    // The record is captured by value, since the reference is gone by the time the delayed call
    // runs.
    Invoke("CreatImgFlashPanel", kFlashDelay, [this, data] { CreatImgFlashPanel(data); });

    const int stars = StarsByScore(*GameDataCenter::Instance()->CurStageData(), data->mCurRingTotal);
    // A single star is enough for a victory.
    mReport.End(stars > 0 ? EBattleResult::victory : EBattleResult::failure, stars);
}

/// This flash is not sorted to the top, so the result unfolds in front of it and its stars are seen to arrive.
void UIPVEBase::CreatImgFlashPanel(const BattleRecord& data) {
    // Handed to the flash, which runs it, so the result isn't opened directly from here.
    const auto openResult = WhileOpen([data] {
        NewUIManager::Instance()->AddUI("pkUIPVEResultPanel", UIMatchType::Width, UiType::Full,
                                        [data](UIPVEResultPanelNew& result) { result.Init(data); });
    });
    NewUIManager& panels = *NewUIManager::Instance();
    panels.AddUI("pkUIImgFlashPanel", panels.WidthCanvas(), nullptr, UiType::Cell,
                 [openResult](UICutscenesPanel& flash) { flash.InitToStart(openResult); });
}

void UIPVEArrowLimitFightPanel::AddEventAction() {
    // Needs a ModelPveNormal to be running, just as the panel below needs a TimeLimitModel; any
    // other model makes the cast throw.
    RunningModel<ModelPveNormal>().RegisterResetArrowSumUI(
        WhileOpen([this](int arrows) { mPveMission->AddArrowInTheGame(arrows); }));
}

void UIPVETimeLimitFightPanel::AddEventAction() {
    RunningModel<TimeLimitModel>().RegisterCountDownUI(
        WhileOpen([this](int seconds) { mPveMission->ReflashTimer(seconds); }));
}

}  // namespace wm
