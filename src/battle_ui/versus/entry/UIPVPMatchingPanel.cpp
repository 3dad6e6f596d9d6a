/*
 * Runs both the entry to a versus match and its payout, with NowState telling them apart. Before a
 * game, timers and tweens lead from the rolling faces to the rival's name, then to the coins that
 * fly into the pot, the fee and the battle. After a game the coins fly the other way, the player
 * is paid and a video can add more. Both paths share CoinFly and CoinGiveFinish, which take their
 * direction from NowState, so it has to be set before they run.
 */
#include "battle_ui/versus/entry/UIPVPMatchingPanel.h"

#include "battle_ui/Services.h"
#include "battle_ui/UIPlayerLevelPanel.h"
#include "config/tables/ExConfig.h"
#include "config/tables/ItemId.h"
#include "config/tables/RewardTables.h"
#include "engine/ui/Widgets.h"
#include "frame/GameMain.h"
#include "frame/audio/AudioManager.h"
#include "frame/overlays/UICutscenesPanel.h"
#include "frame/panels/NewUIManager.h"
#include "frame/util/NumberManager.h"
#include "platform/analytics/GameDotting.h"
#include "progress/SaveManager.h"
#include "progress/daily/RateUsManager.h"
#include "progress/modes/ModelUnlockManager.h"
#include "widgets/currency/UICoinFlyImgTop.h"

namespace wm {
namespace {

using enum MatchingPanelState;

/// The frames knock together and part again; the box around them rises to make room for the pot.
constexpr float kKnockX = 120, kKnockSeconds = 0.1f, kFrameX = 200, kPartSeconds = 0.5f, kRaisedY = 150;
constexpr int kRollingFaces = 26;
// The rival is revealed 0.5 + 1 + 5 = 6.5 seconds after Init, counting kOpeningPause. The
// background withdraws its back button after 5 seconds, thus before any fee is taken; keep that
// order when changing these times.
constexpr float kRollLength = 5400, kRollSeconds = 5, kRollDelay = 1;
constexpr float kOpeningPause = 0.5f, kPointSeconds = 0.1f, kFadeSeconds = 1, kLevelDelay = 1;
// Coins are created for 1.5 seconds, while the counting takes two steps of one second. The close
// delay of 2.8 seconds leaves room for both.
constexpr float kCoinInterval = 0.1f, kCoinSeconds = 1.5f, kCountSeconds = 1, kCloseDelay = 2.8f;
/// How far the rival's level may lie from the player's.
constexpr int kLevelsBelow = 3, kLevelsAbove = 2;

// The first two are what each side's count runs up to. Only the player's share and the video's
// extra reach the profile; the rival's is just shown.
struct Payout {
    int player = 0, enemy = 0;
    int forVideo = 0;
};

Payout PayoutOf(MatchingPanelState outcome) {
    const PvpFieldData& field = CurrentField();
    // entryRatio is the percentage held back: at 5, an award of 1000 pays 95 * 1000 / 100 = 950.
    // Multiplying before dividing keeps the precision, and the remainder is dropped, so 50 pays
    // 47.
    const auto share = [&field](int amount) { return (100 - field.entryRatio) * amount / 100; };
    if (outcome == GameWin) return {share(field.award), 0, field.rvRewardWin};
    if (outcome == GameLoss) return {0, share(field.award), field.rvRewardLose};
    // In a draw both sides get their own fee back, less the same percentage.
    return {share(field.entryFee), share(field.entryFee), field.rvRewardDraw};
}

int Pot() {
    return 2 * CurrentField().entryFee;
}

void ShowCoins(Label& label, int coins) {
    label.SetText(NumberManager::GetNum(coins));
}

Tween CountCoins(Label& label, int from, int to) {
    // The tween keeps a reference to the label, so the label has to outlive it.
    return Tweens::Value(label, from, to, kCountSeconds, [&label](int coins) { ShowCoins(label, coins); });
}

void AddCoins(int coins) {
    // A negative amount takes coins away, which is how the entry fee is charged.
    Profile().AddCurrency(ItemId::kCoins, coins, true);
}

}  // namespace

WINDMARK_COMPONENT(UIPVPMatchingPanel);

void UIPVPMatchingPanel::Describe(Fields& fields) {
    fields.Ref("Player1_Name", Player1_Name).Ref("Player1_face", Player1_face).Ref("PlayerKuang", PlayerKuang);
    fields.Ref("Player2_Name", Player2_Name).Ref("Player2_face", Player2_face).Ref("EnemyKuang", EnemyKuang);
    fields.Ref("Entry1", Entry1).Ref("Coin_1", Coin_1).Ref("CoinPrize", CoinPrize).Ref("Winner1", Winner1);
    fields.Ref("Entry2", Entry2).Ref("Coin_2", Coin_2).Ref("EnemyCoinPrize", EnemyCoinPrize).Ref("Winner2", Winner2);
    fields.Ref("BottomCoinPool", BottomCoinPool).Ref("CoinPool", CoinPool).Ref("TotalCoin", TotalCoin);
    fields.Ref("VSRectPos", VSRectPos).Ref("EnemyFaceParent", EnemyFaceParent).Value("AllFace", AllFace);
    fields.Ref("Searching", mSearching).Ref("Point", Point).Ref("FullPoint", FullPoint).Ref("Purse", mPurse);
    fields.Ref("PlayerSlider", PlayerSlider).Ref("PlayerSliderSelf", PlayerSliderSelf);
    fields.Ref("EnemySlider", EnemySlider).Ref("EnemySliderSelf", EnemySliderSelf).Ref("EnemyLevel", EnemyLevel);
    fields.Ref("BtnRV", BtnRV).Ref("RV_Coin", RV_Coin).Action("RvBtnClick", [this] { RvBtnClick(); });
}

void UIPVPMatchingPanel::Init(MatchingPanelState state, bool IsRv) {
    // Set before Reset, which lays out the panel by IsPayout and so by this state.
    NowState = state;
    IsRvEnter = IsRv;
    Reset();
    if (state == GameStart) StartMatching();
    if (IsPayout()) StartPayout();
}

void UIPVPMatchingPanel::Reset() {
    // Comes first, since a tween left from an earlier run would go on overwriting the values set
    // below.
    Tweens::KillTree(GetObject());
    Match::ShowContestant(true, *Player1_face, *Player1_Name);
    for (const auto& entry : {Entry1, Entry2}) entry->SetKey(IsPayout() ? "PVE_UI_PRIZE" : "PVP_UI_EntryFee");
    SetRVBtn(false);
    for (const auto& mark : {Winner1, Winner2}) mark->SetActive(false);
    for (const auto& group : {PlayerSliderSelf, EnemySliderSelf, mSearching}) group->SetAlpha(0);
    SetEnterFee(0, 0);
    ShowPurse();
    // The purse is plain text and does not follow the balance by itself, so it is rewritten at
    // each signal.
    Profile().ReFlashCoin.Subscribe(Opening(), [this] { ShowPurse(); });

    PlayerKuang->SetAnchoredPosition({-kFrameX, 0});
    EnemyKuang->SetAnchoredPosition({kFrameX, 0});
    // A payout starts with the box raised and the pot visible, the position in which the matching
    // ends.
    VSRectPos->SetAnchoredPosition({0, IsPayout() ? kRaisedY : 0});
    IsPayout() ? BottomCoinPool->SetAlpha(1) : CoinPoolDisAppear();
    ShowCoins(*TotalCoin, IsPayout() ? Pot() : 0);
    // Exactly one of the two is visible: the rival's single face in a payout, the rolling strip in
    // a matching.
    Player2_face->SetActive(IsPayout());
    EnemyFaceParent->SetActive(!IsPayout());
}

void UIPVPMatchingPanel::SetEnterFee(int fee1, int fee2) {
    ShowCoins(*Coin_1, fee1);
    ShowCoins(*Coin_2, fee2);
}

void UIPVPMatchingPanel::ShowPurse() {
    ShowCoins(*mPurse, Player().PlayerMoney);
}

void UIPVPMatchingPanel::StartMatching() {
    InitEnemyFace();
    Player2_Name->SetText("");
    SetEnterFee(CurrentField().entryFee, CurrentField().entryFee);
    PointAppear();
    Invoke("FaceStartToRoll", kOpeningPause, [this] { FaceStartToRoll(); });
}

void UIPVPMatchingPanel::InitEnemyFace() {
    // Draws the rival first, because the last face of the strip below is his and FaceFinishRoll
    // later shows his name.
    Profile().RandomAIInfo();
    EnemyFaceParent->SetAnchoredPosition({});
    while (EnemyFaceParent->ChildCount() < kRollingFaces) EnemyFaceParent->Child(0).Clone(EnemyFaceParent);
    for (int i = 0; i < kRollingFaces; ++i) {
        Object& face = EnemyFaceParent->Child(i);
        // The faces hang 5400 / 25 = 216 apart: the first at 0, the second at -216, the last at
        // -5400. Rolling the strip up by 5400 therefore leaves the last face where the first one
        // was.
        face.SetAnchoredPosition({0, -kRollLength * static_cast<float>(i) / (kRollingFaces - 1)});
        // AllFace must not be empty, or at() throws.
        const std::string& stranger = AllFace.at(GetRandom().Int(0, static_cast<int>(AllFace.size())));
        face.Require<Image>().SetSprite(i + 1 < kRollingFaces ? stranger : Profile().GetAIFace());
    }
}

void UIPVPMatchingPanel::FaceStartToRoll() {
    // The side gives the sign: the player's frame goes in to -120 and back out to -200, the
    // rival's mirrors it.
    for (const auto& [frame, side] : {std::pair(PlayerKuang, -1.f), std::pair(EnemyKuang, 1.f)}) {
        Sequence(*this)
            .Append(Tweens::MoveAnchoredX(*frame, side * kKnockX, kKnockSeconds).With(Ease::InOutBack))
            .Append(Tweens::MoveAnchoredX(*frame, side * kFrameX, kPartSeconds));
    }
    // The roll starts one second into the sequence, together with the dots invoked below. Its
    // completion is what carries the matching on to the coins and the battle.
    Sequence(*this)
        .Insert(kRollDelay, Tweens::MoveAnchoredY(*EnemyFaceParent, kRollLength, kRollSeconds).With(Ease::OutQuart))
        .OnComplete([this] { FaceFinishRoll(); });
    Invoke("PointStartRoll", kRollDelay, [this] { PointStartRoll(); });
}

void UIPVPMatchingPanel::PointAppear() {
    FullPoint->SetPosition(Point.at(1)->Position());
    mSearching->SetAlpha(1);
}

void UIPVPMatchingPanel::PointDisAppear() {
    Tweens::Fade(*mSearching, 0, kFadeSeconds);
}

void UIPVPMatchingPanel::PointStartRoll() {
    // Kept in a member because it loops forever and PointFinishRoll has to kill it.
    PointQueue = Sequence(*this);
    // The full dot rests on point 1, so starting with 2 makes it move on at once. A round takes 3
    // * 0.1 seconds.
    for (const int dot : {2, 0, 1}) {
        PointQueue.AppendCall([this, dot] { FullPoint->SetPosition(Point.at(dot)->Position()); });
        PointQueue.AppendInterval(kPointSeconds);
    }
    PointQueue.Loops(kForever);
    AudioManager::Instance()->CreateAudio(AudioEnum::pkaudio_uiMultiSearching, true, MatchingClip.Receiver());
}

void UIPVPMatchingPanel::PointFinishRoll() {
    // Removed returns the sound as well, for a panel that closes in the middle of the search.
    MatchingClip.ReturnAll();
    PointQueue.Kill();
    FullPoint->SetPosition(Point.at(1)->Position());
    PointDisAppear();
}

void UIPVPMatchingPanel::FaceFinishRoll() {
    PlayAudio(AudioEnum::pkaudio_uiMultiSearchingDone);
    CoinPoolAppear();
    Tweens::MoveAnchoredY(*VSRectPos, kRaisedY, kFadeSeconds);
    PointFinishRoll();
    Player2_Name->SetText(Profile().GetAIName());
    // Must precede CoinFly: CoinGiveFinish starts the battle only in this state. From here on
    // BackClick is refused too.
    NowState = Gameing;
    CoinFly();
    // Runs after CoinGiveFinish, which comes at 1.5 seconds, so the panel is still there when the
    // battle is started.
    Invoke("ReTrunSelf", kCloseDelay, [this] { ReTrunSelf(); });
}

void UIPVPMatchingPanel::StartGame() {
    UICutscenesPanel::Play([] { GameMain::Instance()->ChangeState(EGameStateType::BattleResourceLoading); });
    GameDotting::Instance()->SetDotting(EGameDottingType::BeginGamePVP, BattleServices::EquipmentText(),
                                        Match::ModeCode(), CurrentField().stageID, Player().GetPlayerLevel());
}

void UIPVPMatchingPanel::StartPayout() {
    RateUsManager::ShowRateUs(GetObject());
    Match::ShowContestant(false, *Player2_face, *Player2_Name);
    Invoke("CoinFly", kOpeningPause, [this] { CoinFly(); });
    Invoke("PlayerLevelSliderCallBack", kLevelDelay, [this] { PlayerLevelSliderCallBack(); });
    Invoke("EnemyLevelSliderCallBack", kLevelDelay, [this] { EnemyLevelSliderCallBack(); });
}

void UIPVPMatchingPanel::PlayerLevelSliderCallBack() {
    Tweens::Fade(*PlayerSliderSelf, 1, kFadeSeconds);
    PlayerSlider->Init(Match::Experience(NowState), true);
}

void UIPVPMatchingPanel::EnemyLevelSliderCallBack() {
    // For a player at level 10 the draw runs from 7 to 12.
    const int drawn = Player().GetPlayerLevel() + GetRandom().Int(-kLevelsBelow, kLevelsAbove + 1);
    // Low draws are raised: a player at level 2 could draw -1, which would have no valid level
    // row.
    const int level = std::max({drawn, ExConfig::mData().unlockRush, 1});
    Tweens::Fade(*EnemySliderSelf, 1, kFadeSeconds);
    EnemyLevel->SetNumber(level);
    EnemySlider->SetRange(0, static_cast<float>(UIPlayerLevelManager::RowOf(level).exp));
    // The rival has no real progress, so his bar is filled at random.
    EnemySlider->SetFraction(GetRandom().Float());
}

void UIPVPMatchingPanel::CoinPoolAppear() {
    PlayAudio(AudioEnum::pkaudio_seCoinGet);
    Tweens::Fade(*BottomCoinPool, 1, kFadeSeconds);
}

void UIPVPMatchingPanel::CoinPoolDisAppear() {
    BottomCoinPool->SetAlpha(0);
}

void UIPVPMatchingPanel::CoinFly() {
    // Repeats until CoinGiveFinish cancels it by this name; the two names must stay the same.
    InvokeRepeating("CreatCoin", 0, kCoinInterval, [this] { CreatCoin(); });
    Invoke("CoinGiveFinish", kCoinSeconds, [this] { CoinGiveFinish(); });
    SetCoinPoolPrize();
    // A draw marks both sides as winners, and before a game neither is marked.
    Winner1->SetActive(NowState == GameWin || NowState == GameDraw);
    Winner2->SetActive(NowState == GameLoss || NowState == GameDraw);
}

void UIPVPMatchingPanel::CreatCoin() {
    const auto fly = [this](Handle<Object> purse) {
        const auto start = [this, purse](UICoinFly& coin) {
            // The same two ends serve both directions: out of the pot in a payout, into it
            // otherwise.
            IsPayout() ? coin.InitToShow(*CoinPool, *purse) : coin.InitToShow(*purse, *CoinPool);
        };
        NewUIManager::Instance()->AddUI("pkUICoinFly", GetObject(), &GetObject(), UiType::Cell, start);
    };
    // A side that gets nothing sends no coin: after a win only the player's purse takes part,
    // after a loss only the rival's. Before a game and in a draw both do.
    if (NowState != GameLoss) fly(CoinPrize);
    if (NowState != GameWin) fly(EnemyCoinPrize);
}

void UIPVPMatchingPanel::SetCoinPoolPrize() {
    Sequence counts(*this);
    if (IsPayout()) {
        const Payout payout = PayoutOf(NowState);
        // The pot runs empty before the two purses fill side by side. Before a game it is the
        // reverse: with a fee of 100, both fall to 0 and then the pot rises to 200.
        counts.Append(CountCoins(*TotalCoin, Pot(), 0));
        counts.Append(CountCoins(*Coin_1, 0, payout.player)).Join(CountCoins(*Coin_2, 0, payout.enemy));
    } else {
        const int fee = CurrentField().entryFee;
        counts.Append(CountCoins(*Coin_1, fee, 0)).Join(CountCoins(*Coin_2, fee, 0));
        counts.Append(CountCoins(*TotalCoin, 0, Pot()));
    }
}

void UIPVPMatchingPanel::CoinGiveFinish() {
    CancelInvoke("CreatCoin");
    // The fee is settled before StartGame leaves for the battle.
    SetPlayerMoney();
    if (NowState == Gameing) StartGame();
}

void UIPVPMatchingPanel::SetPlayerMoney() {
    if (!IsPayout()) {
        // A video has paid for this entry, so only the event is reported and no coins are taken.
        if (IsRvEnter) return BattleServices::Attribute(EAttributionDottingType::free_rewrd_rv_succee);
        return AddCoins(-CurrentField().entryFee);
    }
    const Payout payout = PayoutOf(NowState);
    if (payout.player > 0) AddCoins(payout.player);
    PlayAudio(AudioEnum::pkaudio_seCoinGet);
    // Kept for RvCoinReward, which runs only after the video.
    Reward = payout.forVideo;
    RV_Coin->SetText("+" + NumberManager::GetNum(Reward));
    SetRVBtn(true);
}

void UIPVPMatchingPanel::RvBtnClick() {
    // The state is tested first so that a press outside a payout does not use up the one press.
    // BackClick draws on the same press, so the player cannot leave while the video is pending.
    if (!IsPayout() || !TakeFirstPress()) return;
    const ExConfigData& config = ExConfig::mData();
    const bool hasLost = NowState == GameLoss;
    BattleServices::ShowAd(hasLost ? EAdsSourceType::PVP_LoseLess : EAdsSourceType::PVP_WinMore,
                           hasLost ? config.adPvpLoseCoin : config.adPvpWinCoin,
                           WhileOpen([this](bool watched) { RvCoinReward(watched); }));
}

void UIPVPMatchingPanel::RvCoinReward(bool watched) {
    // Without a full viewing the press is given back, and both the video and the way back work
    // again.
    if (!watched) return AllowPress();
    AddCoins(Reward);
    ReTrunSelf();
}

void UIPVPMatchingPanel::BackClick() {
    if (NowState != Gameing && TakeFirstPress()) ReTrunSelf();
}

void UIPVPMatchingPanel::ReTrunSelf() {
    if (NowState == Gameing) PlayAudio(AudioEnum::pkaudio_uiMultiCutIn);
    if (IsPayout()) {
        PlayerSlider->Finish();
        // On true the panel stays open and the lobby is not entered; the background checks for
        // this in its CloseSelf.
        if (ModelUnlockManager::CheckModelUnLock()) return;
        GameMain::Instance()->ChangeState(EGameStateType::Lobby);
    }
    RemoveSelfUI();
}

}  // namespace wm
