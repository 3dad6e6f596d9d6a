/*
 * Shows a rush's two totals sliding in from the sides, with the outcome fading in as they meet.
 * ChangeScoreText is the entry point: it lets the base class settle the outcome, fills and colours
 * the totals, then starts the timed opening. SetPlayerInfo only sets the rival's badge and does
 * not depend on the outcome.
 */
#include "battle_ui/versus/result/UIPVPResultPanel.h"

#include "engine/ui/Widgets.h"

namespace wm {
namespace {

constexpr Vec3 kOrgScorePlayer{-656, 30.4999f, 0}, kOrgScoreEnemy{650, 30.4999f, 0};
constexpr float kPlayerX = -171.9f, kEnemyX = 164;
constexpr float kInfoPulse = 1.1f, kScorePulse = 1.2f;
/// When each part arrives, how long it takes, and how long the panel stays.
constexpr float kInfoTime = 0.3f, kScoresTime = 0.7f, kOutcomeTime = 0.8f, kColonTime = 1.1f;
constexpr float kStepSeconds = 0.4f, kStaySeconds = 4.5f;

}  // namespace

WINDMARK_COMPONENT(UIPVPResultPanel);

void UIPVPResultPanel::Describe(Fields& fields) {
    UIPVPResultBase::Describe(fields);
    fields.Ref("TempPlayerScore", TempPlayerScore).Ref("TempEnemyScore", TempEnemyScore);
    fields.Ref("ScorePlayer", ScorePlayer).Ref("ScoreEnemy", ScoreEnemy).Ref("MaoHao", MaoHao).Ref("Info", Info);
    fields.Ref("_EnemyCountry", _EnemyCountry);
}

void UIPVPResultPanel::ChangeScoreText(int PlayerScore, int EnemyScore) {
    // Comes first because it settles NowState, which the colours below and SetResultAction read.
    Initinfo(JudgeScore(PlayerScore, EnemyScore), kStaySeconds, {PlayerScore, 0, 0});
    TempPlayerScore->SetNumber(PlayerScore);
    TempEnemyScore->SetNumber(EnemyScore);
    // The colours follow NowState and not the numbers: a player who left at 90 against 80 sees the
    // 90 in LoseColor and the 80 in WinColor. In a draw both take LoseColor.
    TempPlayerScore->SetColor(NowState == MatchingPanelState::GameWin ? WinColor : LoseColor);
    TempEnemyScore->SetColor(NowState == MatchingPanelState::GameLoss ? WinColor : LoseColor);
    PlayOpening();
}

void UIPVPResultPanel::PlayOpening() {
    ScorePlayer->SetLocalPosition(kOrgScorePlayer);
    ScoreEnemy->SetLocalPosition(kOrgScoreEnemy);
    // Scale 0 keeps both hidden until their turn in the sequence.
    for (const auto& part : {MaoHao, Info}) part->SetLocalScale(0);
    for (const auto& total : {TempPlayerScore, TempEnemyScore}) Pulse(total->GetObject(), kScorePulse);
    // The totals travel from 0.7 to 1.1 seconds, and MaoHao grows from 1.1 to 1.5, once they have
    // arrived. The picture fades in from 0.8 to 1.2.
    Sequence(*this)
        .InsertCall(kInfoTime, [this] { Pulse(*Info, kInfoPulse); })
        .Insert(kScoresTime, Tweens::MoveLocalX(*ScorePlayer, kPlayerX, kStepSeconds))
        .Insert(kScoresTime, Tweens::MoveLocalX(*ScoreEnemy, kEnemyX, kStepSeconds))
        .InsertCall(kOutcomeTime, [this] { SetResultAction(kStepSeconds); })
        .Insert(kColonTime, Tweens::Scale(*MaoHao, 1, kStepSeconds));
}

void UIPVPResultPanel::SetPlayerInfo(const Sprite* enemyState) {
    _EnemyCountry->SetSprite(enemyState);
}

}  // namespace wm
