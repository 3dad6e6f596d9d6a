/*
 * Judges a finished one-player stage and shows its win or loss page. Init takes the stage from
 * GameDataCenter and the score from the record, works out the stars and leaves them there; a loss
 * takes its life at once. A win is settled later: Next and Double end in LeaveWith, SavePassInfo
 * in WinAction alone, and all go through Press so that it is paid once. Experience waits in
 * mExperienceDue until the timer, the settlement or the removal hands it to the level bar.
 */
#include "battle_ui/stage/UIPVEResultPanelNew.h"

#include "battle/BattleManager.h"
#include "battle_ui/Services.h"
#include "battle_ui/UIPlayerLevelPanel.h"
#include "battle_ui/stage/StageEntry.h"
#include "battle_ui/stage/Stars.h"
#include "config/tables/ExConfig.h"
#include "config/tables/ItemId.h"
#include "config/tables/RewardTables.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Widgets.h"
#include "frame/GameDataCenter.h"
#include "frame/GameMain.h"
#include "frame/audio/AudioManager.h"
#include "frame/pool/PoolManager.h"
#include "net/account/MsgAccountInfo.h"
#include "platform/analytics/EGameDottingType.h"
#include "platform/analytics/GameDotting.h"
#include "platform/device/VibratorManager.h"
#include "progress/SaveManager.h"
#include "progress/daily/RateUsManager.h"
#include "progress/modes/ModelUnlockManager.h"
#include "progress/stages/StageInforManager.h"

namespace wm {
namespace {

constexpr float kUnfoldSeconds = 0.2f, kQuickGrowth = 0.2f, kSlowGrowth = 0.5f;
/// Seconds after the opening.
constexpr float kDoubleAppears = 0.5f, kExperienceRuns = 1, kNextAppears = 3, kRetryAppears = 1;
// The plain reward's button stays smaller than the double one, which grows to 1.
constexpr float kNextScale = 0.7f;
/// Seconds after the double button has grown; a lone star comes at once.
constexpr float kStarDelays[kMostStars] = {0.1f, 0.3f, 0.6f};
constexpr Vec3 kStarEffectPlace{0, -4.1f, 0};
constexpr int kStarVibration = 50;
/// How the end of a game is reported when it has earned no stars.
constexpr int kPassStateFailed = 4, kPassStateLeft = 5;

/// What the failed page says of why.
std::string_view ReasonOf(const BattleRecord& record, bool left) {
    // Leaving is asked first, since it costs the stars whatever the record says.
    if (left) return "PVEGAMEEND_TEXT_LEFT";
    const auto* stage = dynamic_cast<const PB_pveData*>(record.get());
    // A record of another kind casts to null, counts as Played and gets the advice text.
    switch (stage ? stage->mEnd : StageEnd::Played) {
        case StageEnd::OutOfArrows: return "PVEGAMEEND_TEXT_NO_ARROWS";
        case StageEnd::OutOfTime: return "PVEGAMEEND_TEXT_NO_TIME";
        case StageEnd::HostageHit: return "PVEGAMEEND_TEXT_HOSTAGE_HIT";
        case StageEnd::ZombieThrough: return "PVEGAMEEND_TEXT_ZOMBIE_THROUGH";
        case StageEnd::Played: break;
    }
    // Every target fell, but too few rings were scored.
    return "PVEGAMEEND_TEXT_ADVICE";
}

void ReturnToMap() {
    // Set before the change, which names only the target state and cannot say where the player
    // comes from.
    GameDataCenter::Instance()->EntryMapFromBattle = true;
    GameMain::Instance()->ChangeState(EGameStateType::Lobby);
}

}  // namespace

WINDMARK_COMPONENT(UIPVEResultPanelNew);

void UIPVEResultPanelNew::Describe(Fields& fields) {
    fields.Ref("SuccessPanel", SuccessPanel).Ref("Text_TopLevelInfoSuccess", Text_TopLevelInfoSuccess);
    fields.Ref("Text_PlayerScore_Success", Text_PlayerScore_Success).Ref("ThreePoints", ThreePoints);
    fields.Ref("Btn_SuccessMenu", Btn_SuccessMenu).Ref("Btn_Next", Btn_Next).Ref("Btn_RVDouble", Btn_RVDouble);
    fields.Ref("CoinNum_Next", CoinNum_Next).Ref("CoinNum_Double", CoinNum_Double);
    fields.Ref("PlayerLevelSlider", PlayerLevelSlider);

    fields.Ref("FailedPanel", FailedPanel).Ref("Text_TopLevelInfoFail", Text_TopLevelInfoFail);
    fields.Ref("Text_PlayerScore_Fail", Text_PlayerScore_Fail).Ref("PointScores", mPointScores);
    fields.Ref("Btn_FailMenu", Btn_FailMenu).Ref("Btn_ReTry", Btn_ReTry).Ref("LifeLost", mLifeLost);
    fields.Ref("Advice", mAdvice);

    fields.Action("Next", [this] { Next(); }).Action("Double", [this] { Double(); });
    fields.Action("Retry", [this] { OpenLevelState(); }).Action("FailMenu", [this] { FailMenu(); });
    fields.Action("ReturnSelf", [this] { RemoveSelfUI(); });
}

void UIPVEResultPanelNew::Init(const BattleRecord& data) {
    GameDataCenter& play = *GameDataCenter::Instance();
    IsShow = true;
    // Press clears the profile's flag, so the page keeps its own copy.
    IsLeaveInTheGame = Profile().IsLeaveInTheGame;
    mNowStateData = play.CurStageData();
    mStageIndex = play.CurStageIndex;
    NowStageID = StageC::GetStageID(play.CurPveMode, mStageIndex);
    mScore = data->mCurRingTotal;
    starCount = JudgeStars();
    RateUsManager::ShowRateUs(GetObject());

    // The former stars must be read before WinAction stores the new ones. A stage played before
    // but still without a star counts as new.
    play.PVEEntryLevelStarCount = StageInforManager::GetStageStar(mStageIndex);
    play.IsPVETheNewLevel = play.PVEEntryLevelStarCount == 0;
    play.PVENowLevelStarCount = starCount;
    // Coins that the map never got to show are not this result's.
    play.PVERewardCount = 0;

    SuccessPanel->SetActive(starCount > 0);
    FailedPanel->SetActive(starCount == 0);
    mAdvice->SetKey(ReasonOf(data, IsLeaveInTheGame));
    starCount > 0 ? ShowSuccess() : ReflashFailedPanelInfo();
    TweenAction();

    ReportEnd();
    Player().AddGameCount();
    UIPlayerLevelManager::CountGameForRating();
}

// Catches a page that goes before its experience timer has run; GainExperience does nothing if the
// amount was already handed over.
void UIPVEResultPanelNew::Removed() {
    IsShow = false;
    GainExperience();
    PlayerLevelSlider->Finish();
}

// With thresholds 10, 20 and 30, a score of 25 gives 2 stars on an ordinary stage but 0 on a
// hostage stage, where anything short of three is a loss. Leaving gives 0 at any score.
int UIPVEResultPanelNew::JudgeStars() const {
    const int stars = StarsByScore(*mNowStateData, mScore);
    return IsLeaveInTheGame || (IsAllOrNothing(mNowStateData->mModleType) && stars < kMostStars) ? 0 : stars;
}

void UIPVEResultPanelNew::GoldOut(int stars) {
    const CoinData& coins = CoinC::mCoins()[NowStageID];
    // Indexed by stars, so 2 pays `sliver`; the leading 0 keeps the places in step, and at()
    // throws outside 0 to 3. The row exists because StageEntry::Choose turns away stages without
    // one.
    Reward = std::array{0, coins.bronze, coins.sliver, coins.gold}.at(stars);
    mExperienceDue = coins.exp;
    CoinNum_Next->SetNumber(Reward);
    CoinNum_Double->SetNumber(2 * Reward);
}

void UIPVEResultPanelNew::ShowSuccess() {
    GoldOut(starCount);
    Text_TopLevelInfoSuccess->SetText(StageEntry::Title(mStageIndex));
    Text_PlayerScore_Success->SetNumber(mScore);
    // All dark at first; PlaceStar lights the earned ones in turn.
    StageEntry::LightStars(ThreePoints, 0);
    PlayerLevelSlider->Init(0, false);
    PlayAudio(AudioEnum::pkaudio_seMissionClear);

    GrowIn(*Btn_RVDouble, 1, kDoubleAppears, kQuickGrowth);
    GrowIn(*Btn_Next, kNextScale, kNextAppears, kQuickGrowth);
    GrowIn(*Btn_SuccessMenu, 1, kNextAppears, kSlowGrowth);
    // The stars begin once the double button has its full size, 0.5 + 0.2 = 0.7 seconds after the
    // opening, long before Next starts to grow at 3.
    Invoke("AwardStars", kDoubleAppears + kQuickGrowth, [this] { AwardStars(); });
    Invoke("GainExperience", kExperienceRuns, [this] { GainExperience(); });
    BattleServices::Attribute(EAttributionDottingType::result_success_showdoublecoinbtn);
}

void UIPVEResultPanelNew::ReflashFailedPanelInfo() {
    Text_TopLevelInfoFail->SetText(StageEntry::Title(mStageIndex));
    Text_PlayerScore_Fail->SetNumber(mScore);
    // The template must bind a label for each of the three thresholds, as at() throws when one is
    // missing.
    for (int i = 0; i < kMostStars; ++i) mPointScores.at(i)->SetNumber(ThresholdsOf(*mNowStateData)[i]);
    PlayAudio(AudioEnum::pkaudio_seMissionFail);

    // Unlimited lives can lapse during a stage, and leave none to take.
    const bool costsLife = !Player().HasUnlimitedLives() && Player().NowHP() > 0;
    // Label and charge share one answer, taken beforehand: after the last life is gone, the same
    // test would say that nothing was lost.
    mLifeLost->SetActive(costsLife);
    if (costsLife) Profile().SetPlayerLife(-1, true);

    GrowIn(*Btn_FailMenu, 1, kRetryAppears, kSlowGrowth);
    GrowIn(*Btn_ReTry, 1, kRetryAppears, kSlowGrowth);
}

// The page starts with no height and unfolds over the battle, which is told to finish only when
// the page stands at full size. The manager may be gone by then, hence the check.
void UIPVEResultPanelNew::TweenAction() {
    GetObject().SetLocalScale({1, 0, 1});
    Sequence(*this).Append(Tweens::Scale(GetObject(), 1, kUnfoldSeconds)).OnComplete([] {
        if (const auto battle = BattleManager::Instance()) battle->UIBattleFinish();
    });
}

// Scale 0 hides the button until its delay is over; OutBack then overshoots a little before it
// settles at `scale`.
void UIPVEResultPanelNew::GrowIn(Object& button, float scale, float delay, float seconds) {
    button.SetLocalScale(0);
    Sequence(*this).Insert(delay, Tweens::Scale(button, scale, seconds).With(Ease::OutBack));
}

// The delays all count from this call, not from the star before. As it runs at 0.7 seconds, three
// stars land 0.8, 1.0 and 1.3 seconds after the opening.
void UIPVEResultPanelNew::AwardStars() {
    for (int i = 0; i < starCount; ++i)
        Invoke("PlaceStar", starCount == 1 ? 0 : kStarDelays[i], [this, i] { PlaceStar(*ThreePoints.at(i)); });
}

void UIPVEResultPanelNew::PlaceStar(Object& star) {
    star.At("Lit").SetActive(true);
    PoolManager::Instance()->GetPrefab("pkEffect_xingji", &star, PrefabType::Effect,
                                       [](Object& effect) { effect.SetLocalPosition(kStarEffectPlace); });
    VibratorManager::Instance()->Vibrator(kStarVibration);
}

void UIPVEResultPanelNew::GainExperience() {
    // The amount is emptied as it is handed over, so the timer, WinAction and Removed may call in
    // any order and the experience still counts once.
    if (mExperienceDue > 0) PlayerLevelSlider->Init(std::exchange(mExperienceDue, 0), true);
}

void UIPVEResultPanelNew::ReportEnd() const {
    // A win reports its own stars, 1 to 3, so two stars send 2, a loss 4 and a player who left 5.
    const int passState = IsLeaveInTheGame ? kPassStateLeft : starCount > 0 ? starCount : kPassStateFailed;
    const int level = Player().GetPlayerLevel();
    GameDotting::Instance()->SetDotting(EGameDottingType::EndGame, BattleServices::EquipmentText(),
                                        GameDataCenter::Instance()->CurPveMode, mStageIndex, 0, mScore,
                                        UIPlayerLevelManager::RowOf(level).exp, level, passState);
}

// Both flags are cleared even by a press that does not count; only the return value tells the
// caller whether to go on.
bool UIPVEResultPanelNew::Press() {
    IsShow = false;
    Profile().IsLeaveInTheGame = false;
    return TakeFirstPress();
}

void UIPVEResultPanelNew::Next() {
    if (!Press()) return;
    BattleServices::Attribute(EAttributionDottingType::click_next);
    LeaveWith(Reward);
}

void UIPVEResultPanelNew::Double() {
    if (!Press()) return;
    // The video decides just the amount: a Reward of 50 pays 100 if it was watched and 50 if not,
    // and the player leaves either way.
    BattleServices::ShowAd(EAdsSourceType::PVE_GetDouble, ExConfig::mData().adPveEndDouble,
                           WhileOpen([this](bool watched) { LeaveWith(watched ? 2 * Reward : Reward); }));
}

void UIPVEResultPanelNew::SavePassInfo() {
    // The stars are tested before Press, so on a loss this uses up no press and the failed page's
    // buttons still work.
    if (starCount == 0 || !Press()) return;
    BattleServices::Attribute(EAttributionDottingType::click_next);
    WinAction(Reward);
}

void UIPVEResultPanelNew::WinAction(int coins) {
    // Lives to the end of the method, so experience, stars and coins settle together. Under
    // LeaveWith it sits inside that method's own transaction.
    const Prefs::Transaction settled(GetPrefs());
    // The level must be final before anyone asks which modes it unlocks.
    GainExperience();
    PlayerLevelSlider->Finish();
    StageInforManager::SetStageStar(mStageIndex, starCount, true);
    Profile().AddCurrency(ItemId::kCoins, coins, true);
    // Replaces the zero from Init with what was really paid, doubled or not.
    GameDataCenter::Instance()->PVERewardCount = coins;
}

void UIPVEResultPanelNew::LeaveWith(int coins) {
    const Prefs::Transaction settled(GetPrefs());
    WinAction(coins);
    // Asked after WinAction, so the new level and stars count. On a yes, the map is not opened
    // from here.
    if (!ModelUnlockManager::CheckModelUnLock()) ReturnToMap();
}

void UIPVEResultPanelNew::FailMenu() {
    if (!Press()) return;
    BattleServices::Attribute(EAttributionDottingType::click_menu_in_failed_screen);
    // Nothing is left to settle, as the life was taken when the page opened.
    ReturnToMap();
}

void UIPVEResultPanelNew::OpenLevelState() {
    if (!Press()) return;
    // A player who turns the free life down comes back to this page.
    if (!StageEntry::HasLifeToPlay()) AllowPress();
    StageEntry::Enter(EGameStateType::BattleRetry);

    const MsgAccountInfo* account = GameDataCenter::Instance()->AccountInfo();
    // Without an account, or with an empty uid, the retry is reported under "-1".
    const std::string uid = account && !account->uid.empty() ? account->uid : "-1";
    GameDotting::Instance()->SetAttributionDotting(EAttributionDottingType::click_retry,
                                                   {{uid, std::to_string(mStageIndex)}});
}

}  // namespace wm
