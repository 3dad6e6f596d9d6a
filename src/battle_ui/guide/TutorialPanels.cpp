/*
 * Leads a new player through the first shots by reacting to what a running TutorialModel reports.
 * Init shows the welcome and registers for aim, wind, hits and settlement; ArrowCount and NowState
 * then decide which hint a report may bring up. Settlement starts the closing chain: the finish
 * panel, the end of the battle, a cutscene, then the reward, the recorded progress and the lobby.
 * The two concrete panels supply a Lesson and their own display of progress.
 */
#include "battle_ui/guide/TutorialPanels.h"

#include "battle/BattleManager.h"
#include "battle/modes/TutorialModels.h"
#include "battle_ui/fight/ImgWind.h"
#include "battle_ui/fight/UIPVEBase.h"
#include "battle_ui/fight/UIPVEMissionData.h"
#include "battle_ui/fight/UIScoreNew.h"
#include "config/tables/ConstConfig.h"
#include "config/tables/ItemId.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Widgets.h"
#include "engine/ui/graphics/SpriteAtlas.h"
#include "frame/GameDataCenter.h"
#include "frame/GameMain.h"
#include "frame/overlays/UICutscenesPanel.h"
#include "frame/panels/EventTriggerListener.h"
#include "frame/pool/PoolManager.h"
#include "platform/analytics/EGameDottingType.h"
#include "platform/analytics/GameDotting.h"
#include "progress/SaveManager.h"

namespace wm {
namespace {

constexpr float kHintSlideSeconds = 1, kWelcomeAgainDelay = 2, kBlinkSeconds = 2;
constexpr float kPointPopScale = 1.8f, kPointPopSeconds = 0.2f, kCloseFightDelay = 1;
constexpr float kBannerSlideSeconds = 0.1f, kEndDelay = 1;
constexpr Vec3 kBurstPlace{0, 10, 0};
/// After this many hits the wind needs no more words, and cancelling is taught.
constexpr int kHitsToKnowWind = 2;

}  // namespace

WINDMARK_COMPONENT(UITutorialPanel);
WINDMARK_COMPONENT(UITutorialPanelAdver);

void TutorialPanel::Describe(Fields& fields) {
    fields.Ref("WeComeFightPanel", WeComeFightPanel).Ref("TopInfo", TopInfo).Ref("Txt_TopInfo", Txt_TopInfo);
    fields.Ref("InfoPanel", InfoPanel).Ref("FightPanel", FightPanel);
    fields.Ref("BtnCancel", BtnCancel).Ref("Beacon", mBeacon).Ref("Tips", Tips);
    fields.Ref("FinishPanel", FinishPanel).Ref("FinishBanner", mFinishBanner).Value("mTopPos", mTopPos);
    fields.Action("Click", [this] { OpenSecondFight(); });
}

void TutorialPanel::Awake() {
    // Entering is enough, without a click, because the finger is already down and drawing when it
    // slides onto the area.
    EventTriggerListener::Get(BtnCancel->GetObject()).onEnter = [this](Object&) { BtnCancelClick(); };
}

void TutorialPanel::Init() {
    auto* model = dynamic_cast<TutorialModel*>(BattleManager::RunningModel());
    // Without a running tutorial model nothing is set up, and no report begins.
    if (!model) return;
    ArrowCount = 0;
    IsTweenStart = false;
    for (const auto& step : {FightPanel, InfoPanel, FinishPanel}) step->SetActive(false);
    // This hides the light and the tips but not the area itself, which stays usable after the
    // lesson, so Init hides it separately.
    StopCancelTraining();
    BtnCancel->SetActive(false);
    OpenWeComeFightPanel();

    // The callbacks are registered after the reset above, so that the first report meets the
    // opening state.
    model->RegisterFindTargetState(WhileOpen([this](bool isOnTarget) { ChangeTopInfo(isOnTarget); }));
    model->RegisterChangeWindUI(WhileOpen([this](const WindInfo& wind) { CreatWind(wind); }));
    model->RegisterHitRingUI(WhileOpen([this](const BattleRecord& record) { CreatShootScore(*record); }));
    model->RegisterGameSettlementUI(WhileOpen([this](const BattleRecord&) { OpenFinishPanel(); }));

    const Lesson lesson = GetLesson();
    Player().SetPlayerPrefer(lesson.prefer);
    mReport.Begin(lesson.stageType, lesson.reportedId, true);
}

void TutorialPanel::OpenWeComeFightPanel() {
    HideTopInfo();
    WeComeFightPanel->SetActive(true);
    NowState = State::WeComeFightPanel;
}

void TutorialPanel::HideTopInfo() {
    // A slide still under way would pull the hint down again, so it is killed before the hint is
    // put back. With mTopPos at 60 the hint rests at 60, or at 70 in the adventure tutorial, and
    // slides down to -60.
    Tweens::Kill(*TopInfo);
    TopInfo->SetAnchoredPosition({0, mTopPos + TopInfoRise()});
}

void TutorialPanel::ChangeTopInfo(bool isOnTarget) {
    // IsTweenStart lets the cancel lesson start once, though aim reports keep coming. The count is
    // tested first, so an earlier report does not use up the flag.
    if (ArrowCount == kHitsToKnowWind && !std::exchange(IsTweenStart, true)) StartCancelTraining();
    if (ArrowCount > 0) return;
    // A welcome still waiting to return after a miss would otherwise cover the aim hint.
    CancelInvoke("OpenWeComeFightPanel");
    WeComeFightPanel->SetActive(false);
    NowState = State::FightPanel;
    HideTopInfo();
    Tweens::MoveAnchoredY(*TopInfo, -mTopPos, kHintSlideSeconds);
    Txt_TopInfo->SetKey(isOnTarget ? "FTUE_TEXT_Release" : "FTUE_TEXT_MoveTarget");
}

void TutorialPanel::CreatShootScore(const PlayerBattleDataBase& record) {
    UIScoreNew::Show(GetObject(), record.mCurRing);
    // Only 0 is a miss, so a negative score also counts as a hit. A miss before the first hit
    // brings the welcome back after two seconds, provided the player had got as far as the aim
    // hint; later misses bring up no hint.
    if (record.mCurRing != 0) {
        ++ArrowCount;
        WeComeFightPanel->SetActive(false);
        HideTopInfo();
    } else if (ArrowCount == 0 && NowState == State::FightPanel) {
        Invoke("OpenWeComeFightPanel", kWelcomeAgainDelay, [this] { OpenWeComeFightPanel(); });
    }
    ShowProgress(record);
}

void TutorialPanel::CreatWind(const WindInfo& wind) {
    // From the second hit on, the plain wind sign takes over, and the explained one is sent away
    // first so that the two do not stand together. Before that, still air is passed over and any
    // wind opens the explanation.
    if (ArrowCount >= kHitsToKnowWind) {
        if (auto* explained = GetObject().GetInChildren<UIWaittingImgWind>()) explained->Returnself();
        return ImgWind::Show(GetObject(), wind);
    }
    if (wind.mWindForce == 0) return;
    UIWaittingImgWind::Show(GetObject(), wind);
    InfoPanel->SetActive(true);
    NowState = State::InfoPanel;
    GameDotting::Instance()->SetDotting(EGameDottingType::Guide);
}

void TutorialPanel::OpenSecondFight() {
    FightPanel->SetActive(true);
    // NowState stays at InfoPanel although the panel is hidden, because UITutorialPanel fills its
    // points only in that state.
    InfoPanel->SetActive(false);
    if (auto* explained = GetObject().GetInChildren<UIWaittingImgWind>()) explained->DoAction();
}

/// The light behind the area blinks, not the area: its label must stay as readable as it is in every battle.
void TutorialPanel::StartCancelTraining() {
    BtnCancel->SetActive(true);
    Tips->SetActive(true);
    mBeacon->SetActive(true);
    CanvasGroup& light = mBeacon->Require<CanvasGroup>();
    light.SetAlpha(1);
    // The fade swings to and fro, two seconds each way, and has no end of its own.
    // StopCancelTraining needs the handle kept here to kill it.
    TweenQueue = Tweens::Fade(light, 0, kBlinkSeconds).Loops(kForever, LoopType::Yoyo);
}

void TutorialPanel::StopCancelTraining() {
    // Init comes through here before any fade has started, so this must also work on an empty
    // Tween.
    TweenQueue.Kill();
    mBeacon->SetActive(false);
    Tips->SetActive(false);
}

void TutorialPanel::BtnCancelClick() {
    CancelDraw();
    StopCancelTraining();
}

void TutorialPanel::OpenFinishPanel() {
    FinishPanel->SetActive(true);
    FinishPanel->MoveToFront();
    PoolManager::Instance()->GetPrefab("pkEffect_xsyd_js", &GetObject(), PrefabType::Effect,
                                       [](Object& burst) { burst.SetLocalPosition(kBurstPlace); });
    // With From the banner starts half a panel's width to the left and slides to the place it was
    // laid out in.
    Tweens::MoveAnchoredX(*mFinishBanner, -GetObject().Size().x / 2, kBannerSlideSeconds).From();
    Invoke("EndClick", kEndDelay, [this] { EndClick(); });
}

void TutorialPanel::EndClick() {
    BattleManager::Instance()->UIBattleFinish();
    UICutscenesPanel::Play(WhileOpen([this] { ModelEnd(); }));
}

void TutorialPanel::ModelEnd() {
    const Lesson lesson = GetLesson();
    GameDataCenter& play = *GameDataCenter::Instance();
    // A stage without a row in the coin table pays nothing, and the rest of the ending goes on as
    // usual.
    if (const CoinData* coins = CoinC::mCoins().Find(StageC::GetStageID(lesson.mode, play.CurStageIndex)))
        Profile().AddCurrency(ItemId::kCoins, coins->gold, true);
    Profile().PassTutorial(ETutorialStageType::PVE);
    Profile().SetPlayerPlayStateCount();
    GameDotting::Instance()->SetDotting(EGameDottingType::PassGuide);
    mReport.End(EBattleResult::victory, 0);

    RemoveSelfUI();
    // The lobby page is chosen before the change of state, so it is already set when the lobby
    // starts.
    play.NowMainMode = lesson.lobbyPage;
    GameMain::Instance()->ChangeState(EGameStateType::Lobby);
}

void UITutorialPanel::Describe(Fields& fields) {
    TutorialPanel::Describe(fields);
    fields.Ref("Points", mPoints).Value("EmptyPoint", EmptyPoint).Value("FullPoint", FullPoint);
}

void UITutorialPanel::Init() {
    // The points are emptied before the base class registers its callbacks, so no hit can be shown
    // on old points.
    for (Image* point : mPoints) point->SetSprite(EmptyPoint);
    TutorialPanel::Init();
}

TutorialPanel::Lesson UITutorialPanel::GetLesson() const {
    return {PlayerPreferType::ClassicPrefer, EBattleStageType::Tutorial, ConstConfig::mData().pveTutorialClassicID,
            NowPveNewMode::Arena, MainMenuType::Tutorial};
}

void UITutorialPanel::ShowProgress(const PlayerBattleDataBase& record) {
    // ArrowCount already includes this hit. The first hit gives -1 and fills nothing, the second
    // gives point 0 and the third point 1.
    const int point = ArrowCount - kHitsToKnowWind;
    // A miss leaves ArrowCount as it was, so without the first check it would make the last point
    // pop again. Hits beyond the last point are dropped.
    if (record.mCurRing == 0 || NowState != State::InfoPanel || point < 0 || point >= std::ssize(mPoints)) return;
    mPoints[point]->SetSprite(FullPoint);
    Tweens::Scale(mPoints[point]->GetObject(), kPointPopScale, kPointPopSeconds).From();
    if (point == std::ssize(mPoints) - 1)
        Invoke("CloseFightPanel", kCloseFightDelay, [this] { FightPanel->SetActive(false); });
}

void UITutorialPanelAdver::Init() {
    TutorialPanel::Init();
    // The display is opened hidden and waits for OpenSecondFight. Until this callback has run
    // missionData is null, which is why its users check it.
    UIPVEMissionData::Show(GetObject(), [this](UIPVEMissionData& mission) {
        missionData = &mission;
        mission.SetActive(false);
    });
}

/// The welcome gives way at the first touch, before the aim has found anything.
void UITutorialPanelAdver::Update() {
    if (NowState != State::WeComeFightPanel || !IsInPlay()) return;
    // Before the first hit, ChangeTopInfo moves NowState on, so further touches do not restart the
    // slide. Passing false asks the player to move onto the target until the model reports
    // otherwise.
    if (std::ranges::count(GetInput().Touches(), TouchPhase::Began, &Touch::phase) > 0) ChangeTopInfo(false);
}

TutorialPanel::Lesson UITutorialPanelAdver::GetLesson() const {
    return {PlayerPreferType::AdvPrefer, EBattleStageType::TutorialAdver, ConstConfig::mData().pveTutorialAdventrueID,
            NowPveNewMode::Adventure, MainMenuType::TutorialAdventure};
}

void UITutorialPanelAdver::ShowProgress(const PlayerBattleDataBase& record) {
    if (missionData) missionData->ReflashLevelInfo(record);
}

void UITutorialPanelAdver::OpenSecondFight() {
    TutorialPanel::OpenSecondFight();
    // The goal and score appear only once the wind explanation has been clicked away.
    if (missionData) missionData->SetActive(true);
}

}  // namespace wm
