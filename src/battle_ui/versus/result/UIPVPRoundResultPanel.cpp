/*
 * Fills the result page of a round match from two settlement records. Init settles the outcome
 * through the base class, writes the trophies, then lets ShowSet and ShowPlayOff fill the rows
 * before the picture fades in. Rows are coloured by their own scores and not by the outcome, so a
 * player who left still sees the sets he won. On closing, RetrunSelf also takes away the fight
 * display.
 */
#include "battle_ui/versus/result/UIPVPRoundResultPanel.h"

#include "battle_ui/versus/fight/UIPVPRoundFightPanelNew.h"
#include "config/language/StrUtil.h"
#include "engine/ui/Widgets.h"
#include "frame/GameDataCenter.h"

namespace wm {
namespace {

constexpr float kStaySeconds = 3, kOutcomeFadeSeconds = 1, kInfoPulse = 1.1f;

std::optional<int> ScoreOf(const RoundGameSettlement& archer, int set) {
    // A set without an entry gives nothing, which keeps it apart from a set scored 0.
    const auto found = archer.mRoundScores.find(set);
    return found == archer.mRoundScores.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

WINDMARK_COMPONENT(UIPVPRoundResultPanel);

void UIPVPRoundResultPanel::Describe(Fields& fields) {
    UIPVPResultBase::Describe(fields);
    fields.Ref("PlayerWinText", PlayerWinText).Ref("EnemyWinText", EnemyWinText).Ref("Info", Info);
    fields.Ref("TextSets", TextSets).Ref("PlayerRoundScore", PlayerRoundScore).Ref("EnemyRoundScore", EnemyRoundScore);
    fields.Ref("FinalRound", FinalRound).Ref("LeftDistance", LeftDistance).Ref("RightDistance", RightDistance);
    fields.Ref("FinalRoundResultText", FinalRoundResultText);
}

void UIPVPRoundResultPanel::Init(const std::vector<RoundGameSettlement>& data) {
    // With fewer than two records, at() throws before anything on the page has changed.
    const RoundGameSettlement &player = data.at(0), &enemy = data.at(1);
    // Must come before SetResultAction, which picks its picture by the NowState fixed here.
    Initinfo(JudgeRoundMatch(player, enemy), kStaySeconds);
    PlayerWinText->SetNumber(player.mTrophy);
    EnemyWinText->SetNumber(enemy.mTrophy);
    for (int set = 0; set < kRoundCount; ++set) ShowSet(set, player, enemy);
    ShowPlayOff(player, enemy);
    Pulse(*Info, kInfoPulse);
    SetResultAction(kOutcomeFadeSeconds);
}

void UIPVPRoundResultPanel::ShowSet(int set, const RoundGameSettlement& player, const RoundGameSettlement& enemy) {
    const auto show = [this](Label& label, std::optional<int> score, std::optional<int> other) {
        label.SetText(score ? std::to_string(*score) : "-");
        // An empty optional compares below every number, so without the test of other a lone score
        // would pass as a win. In 28 against 26 the 28 gets WinColor; equal scores leave both in
        // LoseColor.
        label.SetColor(other && score > other ? WinColor : LoseColor);
    };
    // Sets count from 0 here and from 1 on the page. All three label lists need kRoundCount
    // entries, since at() throws past the end.
    TextSets.at(set)->SetText(StrUtil::FormatText("PVERound_UI_SetNums", set + 1));
    show(*PlayerRoundScore.at(set), ScoreOf(player, set), ScoreOf(enemy, set));
    show(*EnemyRoundScore.at(set), ScoreOf(enemy, set), ScoreOf(player, set));
}

void UIPVPRoundResultPanel::ShowPlayOff(const RoundGameSettlement& player, const RoundGameSettlement& enemy) {
    const GameRusult FinalResult = JudgePlayOff(player, enemy);
    // With none the group is hidden, though its labels are still filled below, with the draw text
    // among them.
    FinalRound->SetActive(FinalResult != GameRusult::none);
    LeftDistance->SetText(Match::DistanceText(player.mFinalDis));
    RightDistance->SetText(Match::DistanceText(enemy.mFinalDis));
    LeftDistance->SetColor(FinalResult == GameRusult::win ? WinColor : LoseColor);
    RightDistance->SetColor(FinalResult == GameRusult::loss ? WinColor : LoseColor);
    FinalRoundResultText->SetKey(FinalResult == GameRusult::win    ? "PVP_TEXT_PLAYAR_WIN_INFO"
                                 : FinalResult == GameRusult::loss ? "PVP_TEXT_PLAYAR_LOSE_INFO"
                                                                   : "PVP_TEXT_PLAYAR_DRAW_INFO");
}

/// The display lies under this page, so it can only close afterwards.
void UIPVPRoundResultPanel::RetrunSelf() {
    UIPVPResultBase::RetrunSelf();
    GameDataCenter::Instance()->IsPVPRoundFinalGame = false;
    // The display may no longer exist, hence the test.
    if (const auto display = UIPVPRoundFightPanelNew::Instance()) display->ReturnSelf();
}

}  // namespace wm
