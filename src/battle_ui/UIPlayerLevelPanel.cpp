/*
 * Runs the level bar up over newly gained experience while paying out each level it completes. The
 * gain waits in WillGetEXP and moves into the profile when a level is completed or when the run
 * ends, so the bar only ever shows what the profile and that field already settle. CheckLevelUp
 * and Fill call each other through tween callbacks until the rest no longer fills a level. Finish
 * does the same sums without animation and can cut in at any point. The manager functions at the
 * end answer questions about the level table.
 */
#include "battle_ui/UIPlayerLevelPanel.h"

#include <fmt/format.h>

#include "config/tables/ConstConfig.h"
#include "config/tables/ExConfig.h"
#include "config/tables/ItemId.h"
#include "config/tables/RewardTables.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Widgets.h"
#include "frame/audio/AudioManager.h"
#include "frame/panels/NewUIManager.h"
#include "progress/SaveManager.h"
#include "progress/daily/RateUsManager.h"
#include "widgets/currency/UICoinFlyImgTop.h"

namespace wm {
namespace {

constexpr float kPlainFillSeconds = 2, kLevelFillSeconds = 1, kEmptySeconds = 0.05f, kArrowFadeSeconds = 1;
constexpr int kFlyingCoins = 6;

/// At least 1, so that no table can make a run endless.
int NeededExperience() {
    return std::max(UIPlayerLevelManager::RowOf(Player().GetPlayerLevel()).exp, 1);
}

// Ids are sorted by range: below kCoins there is no kind, and whatever lies from kDiamonds up
// without being a life counts as diamonds.
std::optional<RewardDataType> KindOf(int rewardId) {
    if (rewardId < ItemId::kCoins) return std::nullopt;
    if (rewardId < ItemId::kDiamonds) return RewardDataType::Coin;
    const bool isLife = rewardId >= ItemId::kLives && rewardId < ItemId::kCurrencyEnd;
    return isLife ? RewardDataType::Life : RewardDataType::Diamond;
}

}  // namespace

WINDMARK_COMPONENT(UIPlayerLevelPanel);

void UIPlayerLevelPanel::Describe(Fields& fields) {
    fields.Ref("LevelSlider", LevelSlider).Ref("ShowText", ShowText).Ref("NowLevelText", NowLevelText);
    fields.Ref("LevelUpEffect", LevelUpEffect).Ref("LevelUpArrow", LevelUpArrow);
}

void UIPlayerLevelPanel::Awake() {
    // Quitting in mid-run would otherwise lose the experience that is still due.
    World::Current().Quitting.Subscribe(this, [this] { Finish(); });
}

void UIPlayerLevelPanel::Init(int EXP, bool ClickMask) {
    // A run still going is settled first, since the next lines overwrite WillGetEXP. It also lets
    // go of the earlier hold on input before a new one is taken.
    Finish();
    mIsRunning = true;
    WillGetEXP = EXP;
    playerNowLevelRewardCount = UIPlayerLevelManager::RowOf(Player().GetPlayerLevel()).number;
    ShowLevel();
    ShowExperience(Player().GetPlayerNowEXP());
    if (ClickMask) HoldWaiting();
    CheckLevelUp(kPlainFillSeconds);
}

void UIPlayerLevelPanel::Finish() {
    // Clearing the flag here makes further calls harmless: the end of the last fill, hiding,
    // quitting and a new Init may all come this way.
    if (!std::exchange(mIsRunning, false)) return;
    // The tweens must go before the sums, or a pending callback would complete a level a second
    // time.
    Tweens::Kill(*this);
    while (Player().GetPlayerNowEXP() + WillGetEXP >= NeededExperience()) CompleteLevel();
    KeepTheRest();
    ShowLevel();
    ShowExperience(Player().GetPlayerNowEXP());
    ReleaseWaiting();
}

void UIPlayerLevelPanel::CheckLevelUp(float lastFillSeconds) {
    // The last fill takes 2 seconds if no level was completed and 1 second if it follows one.
    if (Player().GetPlayerNowEXP() + WillGetEXP < NeededExperience()) {
        KeepTheRest();
        return Fill(Player().GetPlayerNowEXP(), lastFillSeconds, [this] { Finish(); });
    }
    // The level is paid when the bar is full, before it empties. If the run is cut off after that,
    // Finish carries on from the profile and pays nothing twice.
    Fill(playerNowLevelMaxExp, kLevelFillSeconds, [this] {
        CompleteLevel();
        CelebrateLevel();
        ShowLevel();
        Fill(0, kEmptySeconds, [this] { CheckLevelUp(kLevelFillSeconds); });
    });
}

void UIPlayerLevelPanel::Fill(int experience, float seconds, Action then) {
    const auto show = [this](int shown) { ShowExperience(shown); };
    // Starts from the experience on show, not from the profile, which may be ahead of it by now.
    Tweens::Value(*this, playerNowExp, experience, seconds, show).OnComplete(std::move(then));
}

void UIPlayerLevelPanel::CompleteLevel() {
    const int level = Player().GetPlayerLevel();
    // The whole gain goes in at once and WillGetEXP becomes 0. With 40 in the profile, 250 due and
    // 100 needed, 190 is left over, which may complete the next level too. This has to be worked
    // out before the level rises, because NeededExperience reads the current level.
    const int leftOver = Player().GetPlayerNowEXP() + std::exchange(WillGetEXP, 0) - NeededExperience();
    const Prefs::Transaction levelledUp(GetPrefs());
    Player().SetPlayerLevel(level + 1);
    Player().SetPlayerNowEXP(leftOver);
    // Pays the row of the level just completed, not of the one now reached.
    Grant(UIPlayerLevelManager::RowOf(level));
}

void UIPlayerLevelPanel::KeepTheRest() {
    if (WillGetEXP != 0) Player().SetPlayerNowEXP(Player().GetPlayerNowEXP() + std::exchange(WillGetEXP, 0));
}

/// A row that names no kind pays in that of the grant before it.
void UIPlayerLevelPanel::Grant(const LevelUpData& completed) {
    playerNowLevelRewardCount = completed.number;
    if (const auto kind = KindOf(completed.rewardId)) NowRewardType = kind;
    // Until some row has named a kind, nothing is paid. The enum's value is itself the currency's
    // id.
    if (NowRewardType) Profile().AddCurrency(static_cast<int>(*NowRewardType), completed.number, false);
}

void UIPlayerLevelPanel::CelebrateLevel() {
    // The next level can be full 1.05 seconds later, while this fade lasts 2, so the old one is
    // stopped first.
    Tweens::Kill(*LevelUpArrow);
    LevelUpArrow->SetAlpha(0);
    Tweens::Fade(*LevelUpArrow, 1, kArrowFadeSeconds).Loops(2, LoopType::Yoyo);
    // Showing it anew starts its sparks.
    LevelUpEffect->SetActive(false);
    LevelUpEffect->SetActive(true);
    // Fading in and back out takes two loops of 1 second, so the sparks go out together with the
    // arrow.
    Invoke("EndSparks", 2 * kArrowFadeSeconds, [this] { LevelUpEffect->SetActive(false); });
    PlayAudio(AudioEnum::pkaudio_uiLevelUp);
}

void UIPlayerLevelPanel::ShowLevel() {
    // ShowExperience prints this maximum, so ShowLevel has to run first whenever the level has
    // changed.
    playerNowLevelMaxExp = NeededExperience();
    LevelSlider->SetRange(0, static_cast<float>(playerNowLevelMaxExp));
    NowLevelText->SetNumber(Player().GetPlayerLevel());
}

void UIPlayerLevelPanel::ShowExperience(int experience) {
    playerNowExp = experience;
    LevelSlider->SetValue(static_cast<float>(experience));
    ShowText->SetText(fmt::format("{}/{}", experience, playerNowLevelMaxExp));
}

void UIPlayerLevelPanel::CreatCoinFly() {
    UICoinFlyImgTop::Show(UIMatchType::Height, true, UICoinFlyImgTop::ShowType::Coin, playerNowLevelRewardCount,
                          LevelUpEffect->Position(), kFlyingCoins);
}

const LevelUpData& UIPlayerLevelManager::RowOf(int level) {
    // Relies on the rows being keyed by level from 1 up to the count.
    return LevelUpC::mLevel()[std::min(level, LevelUpC::mLevel().Count())];
}

bool UIPlayerLevelManager::CheckWhetherWillLevelUpInThisGame(int GetEXP) {
    const ConstConfigData& fixed = ConstConfig::mData();
    const ExConfigData& tuned = ExConfig::mData();
    const std::array unlockLevels{fixed.adventurerUnlockAdventure,
                                  fixed.adventurerUnlockClassic,
                                  tuned.unlockClassic,
                                  tuned.unlockAdventure,
                                  tuned.unlockRound,
                                  tuned.unlockRush};
    // Only the very next level is compared with the unlock levels, however much experience is
    // gained.
    return std::ranges::count(unlockLevels, Player().GetPlayerLevel() + 1) > 0 &&
           Player().GetPlayerNowEXP() + GetEXP >= NeededExperience();
}

void UIPlayerLevelManager::CountGameForRating() {
    // With evaluateStageSum at 5 and 4 games counted, this game would bring the prompt. If it is
    // held back the count stays at 4, and the next game is tested again.
    const bool wouldPrompt = RateUsManager::GetTodayGameCount() + 1 == ExConfig::mData().evaluateStageSum;
    if (!wouldPrompt || !CheckWhetherWillLevelUpInThisGame(0)) RateUsManager::AddTodayGameCount();
}

}  // namespace wm
