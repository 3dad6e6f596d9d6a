/*
 * Turns a round match's news into the display. Init resets it, and Bind gives each kind of news a
 * method. Arrows add to mSetScores until a settlement replaces the sums, stores NowState and
 * mSettledSet and opens the result overlay, which calls back to send the cup and clear the scores.
 * After the last set a countdown can lead to the play-off layout, and ResultEnd stops play and
 * schedules the result.
 */
#include "battle_ui/versus/fight/UIPVPRoundFightPanelNew.h"

#include "battle/BattleManager.h"
#include "battle/versus/ModelPvpRoundOffLine.h"
#include "battle_ui/versus/fight/RoundOverlays.h"
#include "battle_ui/versus/result/UIPVPRoundResultPanel.h"
#include "config/language/StrUtil.h"
#include "config/tables/ExConfig.h"
#include "engine/ui/Widgets.h"
#include "frame/GameDataCenter.h"
#include "frame/overlays/UISimpleCommonTips.h"
#include "frame/panels/NewUIManager.h"

namespace wm {
namespace {

/// The seconds at which the shot clock's ring is full.
constexpr int kMaxTimer = 10;
// The countdown overlay lasts 4.8 seconds, so the flip starts under its last word and swaps the
// layouts at 4.5, before the band fades. Keep the two timelines in step.
constexpr float kPlayOffBannerSeconds = 4, kFlipSeconds = 0.5f;
constexpr Vec2 kRulePlace{0, 400};
/// Seconds after the game's end.
constexpr float kFinishDelay = 1.1f, kResultDelay = 3;

}  // namespace

WINDMARK_COMPONENT(UIPVPRoundFightPanelNew);

void UIPVPRoundFightPanelNew::Describe(Fields& fields) {
    UIPVPFightBase::Describe(fields);
    fields.Ref("Blocks", mBlocks).Ref("CupRoundPanels", mCupRoundPanels).Ref("FinalPanels", mFinalPanels);
    fields.Ref("LevelCount", LevelCount)
        .Ref("TimerCount", TimerCount)
        .Ref("LeftCup", LeftCup)
        .Ref("RightCup", RightCup);
    fields.Ref("TxtLeftDistanceScore", mDistances[0]).Ref("TxtRightDistanceScore", mDistances[1]);
    fields.Value("EmptyCup", EmptyCup).Value("ShineCup", ShineCup).Value("FailedCup", FailedCup);
}

void UIPVPRoundFightPanelNew::Init() {
    // The flag outlives the display; left set, it would make this match's turn banners announce a
    // play-off.
    GameDataCenter::Instance()->IsPVPRoundFinalGame = false;
    ShowPlayOffLayout(false);
    for (Object* block : mBlocks) block->SetLocalScale(1);
    for (const auto* cups : {&LeftCup, &RightCup}) {
        for (Image* cup : *cups) cup->SetSprite(EmptyCup);
    }
    SetInRoundCount(0);
    SetTimeCount(kMaxTimer);
    ClearScoreText();
    // Comes last, so that news meets a display already reset. With no such model running the cast
    // gives null, and nothing is bound.
    if (auto* model = dynamic_cast<ModelPvpRoundOffLine*>(BattleManager::RunningModel())) Bind(*model);
}

void UIPVPRoundFightPanelNew::Bind(ModelPvpRoundOffLine& model) {
    using Panel = UIPVPRoundFightPanelNew;
    // News is deduced from the method's parameter, so one lambda serves every registration below.
    const auto to = [this]<class News>(void (Panel::*hear)(News)) {
        return WhileOpen([this, hear](News news) { (this->*hear)(news); });
    };
    mFirstType = model.CurPriorType();
    Initinfo(model);
    model.RegisterRoundCount(to(&Panel::SetInRoundCount));
    model.RegisterCountDown(to(&Panel::SetTimeCount));
    model.RegisterChangeShoot(to(&Panel::ChangeTurn));
    model.RegisterRoundHit(to(&Panel::ArrowHit));
    model.RegisterRoundSettlement(to(&Panel::ResultInGame));
    model.RegisterFinalRoundHit(to(&Panel::FinalRoundHit));
    model.RegisterGameSettlement(to(&Panel::ResultEnd));
}

void UIPVPRoundFightPanelNew::OpenOverlay(std::string_view uiName, Delivery start) {
    NewUIManager::Instance()->AddUI(uiName, GetObject(), &GetObject(), UiType::Cell, std::move(start));
}

void UIPVPRoundFightPanelNew::ShowPlayOffLayout(bool isPlayOff) {
    for (Object* panel : mCupRoundPanels) panel->SetActive(!isPlayOff);
    for (Object* panel : mFinalPanels) panel->SetActive(isPlayOff);
}

void UIPVPRoundFightPanelNew::SetInRoundCount(int count) {
    // Sets count from 0: if kRoundCount were 3, counts 0 to 2 would read as sets 1 to 3, and 3
    // would start the play-off.
    if (count != kRoundCount) return LevelCount->SetText(StrUtil::FormatText("PVERound_UI_SetNums", count + 1));
    OpenOverlay("pkUIPVPFinalRoundStart");
    Invoke("FinalRoundChangeHead", kPlayOffBannerSeconds, [this] { FinalRoundChangeHead(); });
}

void UIPVPRoundFightPanelNew::SetTimeCount(int Timer) {
    // Without the cast, 7 of 10 seconds would divide to 0, not 0.7.
    TimerCount->SetFillAmount(static_cast<float>(Timer) / kMaxTimer);
}

void UIPVPRoundFightPanelNew::ChangeTurn(const RoundChangeShoot& turn) {
    SetTimeCount(kMaxTimer);
    // The copy of turn is still good if the overlay is delivered after this call returns.
    OpenOverlay("pkUIPVPRoundTurnPanel", [=, this](UIPVPRoundTurnPanel& banner) { banner.Init(turn, mFirstType); });
}

void UIPVPRoundFightPanelNew::ArrowHit(const RoundHit& hit) {
    CreatShootScore(hit.mRing);
    ShowScore(hit.mPlayerID, mSetScores[SideOf(hit.mPlayerID)] += hit.mRing);
}

void UIPVPRoundFightPanelNew::ClearScoreText() {
    mSetScores = {};
    for (const int id : {kLocalPlayerID, kComputerPlayerID}) ShowScore(id, 0);
}

void UIPVPRoundFightPanelNew::ResultInGame(const RoundSettlement& settlement) {
    mSettledSet = settlement.mRoundCount;
    for (const RoundRings& archer : settlement.rings) mSetScores[SideOf(archer.mPlayerID)] = archer.mRings;
    // NowState must be set before the overlay opens, since its Init reads it. It also outlasts the
    // scores, which are cleared before the cup lands.
    CheckWhoIsWin(mSetScores[0], mSetScores[1]);
    // No cup flies after a draw, so both slots get ShineCup at once.
    if (NowState == ResultInGameState::Draw) SetGoldCup();
    OpenOverlay("pkUIPVPResultPanelInGame",
                [=, this](UIPVPResultPanelInGame& overlay) { overlay.Init(settlement, mFirstType); });
}

void UIPVPRoundFightPanelNew::CheckWhoIsWin(int LeftScore, int RightScore) {
    using enum ResultInGameState;
    NowState = LeftScore == RightScore ? Draw : LeftScore > RightScore ? LeftWin : LeftLoss;
}

void UIPVPRoundFightPanelNew::BigGoldCupFly() {
    // Expects a set with a winner: a draw would pick the right side.
    const Handle<Image> slot = (NowState == ResultInGameState::LeftWin ? LeftCup : RightCup).at(mSettledSet);
    OpenOverlay("pkPVPBigCup",
                [this, slot](UIPVPBigGoldCup& cup) { cup.Init(slot->GetObject(), [this] { SetGoldCup(); }); });
}

void UIPVPRoundFightPanelNew::SetGoldCup() {
    LeftCup.at(mSettledSet)->SetSprite(NowState == ResultInGameState::LeftLoss ? FailedCup : ShineCup);
    RightCup.at(mSettledSet)->SetSprite(NowState == ResultInGameState::LeftWin ? FailedCup : ShineCup);
}

void UIPVPRoundFightPanelNew::FinalRoundChangeHead() {
    GameDataCenter::Instance()->IsPVPRoundFinalGame = true;
    for (Label* distance : mDistances) distance->SetText("");
    Sequence flip(*this);
    for (Object* block : mBlocks) {
        flip.Insert(0, Tweens::Scale(*block, Vec3(1, 0, 1), kFlipSeconds));
        flip.Insert(kFlipSeconds, Tweens::Scale(*block, 1, kFlipSeconds));
    }
    // At the midpoint the blocks have no height, which hides the change of layouts.
    flip.InsertCall(kFlipSeconds, [this] { SetFinalRoundInfo(); });
}

void UIPVPRoundFightPanelNew::SetFinalRoundInfo() {
    ShowPlayOffLayout(true);
    NewUIManager::Instance()->AddUI(
        "pkUISimpleCommonTips", UIMatchType::Height, UiType::Top,
        [](UISimpleCommonTips& tip) { tip.Init("PVP_TEXT_WIN_RULE", kRulePlace.x, kRulePlace.y); });
}

void UIPVPRoundFightPanelNew::FinalRoundHit(const RoundFinalHit& hit) {
    OpenOverlay("pkUIPVPRoundShowDistancePanel",
                [hit](UIPVPRoundShowDistancePanel& popUp) { popUp.Init(hit.mDistance); });
    // Stays after the pop-up has closed itself.
    mDistances[SideOf(hit.mPlayerID)]->SetText(Match::DistanceText(hit.mDistance));
}

void UIPVPRoundFightPanelNew::ResultEnd(const std::vector<RoundGameSettlement>& data) {
    // A game that ends within 4 seconds of the announcement would otherwise still flip to the
    // play-off afterwards.
    CancelInvoke("FinalRoundChangeHead");
    EndPlay();
    Invoke("CreatFinish", kFinishDelay, [this] { CreatFinish(); });
    // The settlement is copied because it is used 3 seconds later, when the reference may be gone.
    Invoke("CreatPvpRoundResultPanel", kResultDelay, [this, data] {
        OpenResult("pkUIPVPRoundResultPanel", EAdsSourceType::PVP_Round, ExConfig::mData().adPvpRoundEnd,
                   [data](UIPVPRoundResultPanel& result) { result.Init(data); });
    });
}

}  // namespace wm
