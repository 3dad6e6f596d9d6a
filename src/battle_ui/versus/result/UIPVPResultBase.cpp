/*
 * Carries a versus result from the verdict to the way out, for the panels derived from it.
 * Initinfo settles NowState, which the sounds, the reports, the picture and the closing step all
 * read, so it must run before SetResultAction. A timer or the close action then leads to
 * CloseSelf, which counts the game and moves on behind the cutscene.
 */
#include "battle_ui/versus/result/UIPVPResultBase.h"

#include "battle/BattleManager.h"
#include "battle_ui/Services.h"
#include "battle_ui/UIPlayerLevelPanel.h"
#include "battle_ui/versus/entry/UIMatchingPanelBG.h"
#include "engine/ui/Widgets.h"
#include "frame/GameDataCenter.h"
#include "frame/audio/AudioManager.h"
#include "frame/overlays/UICutscenesPanel.h"
#include "platform/analytics/AnalyticsTrackManager.h"
#include "platform/analytics/GameDotting.h"
#include "platform/device/VibratorManager.h"
#include "progress/SaveManager.h"

namespace wm {
namespace {

using enum MatchingPanelState;

constexpr int kVibrationMs = 50;
constexpr float kPulseSeconds = 0.4f;

/// The one of three things that goes with an outcome.
template <class T>
T ByOutcome(MatchingPanelState outcome, T win, T loss, T draw) {
    // Whatever is neither a win nor a loss takes the draw's value.
    return outcome == GameWin ? win : outcome == GameLoss ? loss : draw;
}

/// A draw is not reported.
void ReportEnd(MatchingPanelState outcome, bool hasLeft, std::initializer_list<int> figures) {
    constexpr int kWon = 1, kLost = 2, kLeft = 3;
    if (outcome == GameDraw) return;
    // Leaving is tested first: Initinfo has already turned it into GameLoss, which alone would
    // give 2 instead of 3.
    const int code = hasLeft ? kLeft : outcome == GameWin ? kWon : kLost;
    GameDotting::Instance()->SetDotting(EGameDottingType::EndGamePVP, BattleServices::EquipmentText(),
                                        Match::ModeCode(), CurrentField().stageID, code, figures,
                                        Player().GetPlayerLevel(), Match::Experience(outcome));
}

}  // namespace

void UIPVPResultBase::Describe(Fields& fields) {
    fields.Ref("playerHead", playerHead).Ref("playerName", playerName).Ref("AiHead", AiHead).Ref("AiName", AiName);
    fields.Ref("Win", Win)
        .Ref("Loss", Loss)
        .Ref("Draw", Draw)
        .Value("WinColor", WinColor)
        .Value("LoseColor", LoseColor);
    fields.Action("CloseSelf", [this] { CloseSelf(); });
}

void UIPVPResultBase::Initinfo(GameRusult result, float staySeconds, std::initializer_list<int> figures) {
    // Reads and clears the flag in one step, so that a departure does not also lose the next
    // match.
    const bool hasLeft = std::exchange(Profile().IsLeaveInTheGame, false);
    // A result other than loss and win, GameRusult::none included, ends as GameDraw.
    NowState = hasLeft || result == GameRusult::loss ? GameLoss : result == GameRusult::win ? GameWin : GameDraw;
    if (const auto battle = BattleManager::Instance()) battle->UIBattleFinish();

    Match::ShowContestant(true, *playerHead, *playerName);
    Match::ShowContestant(false, *AiHead, *AiName);
    // SetResultAction turns one picture on and none off, so all three must be hidden beforehand.
    for (const auto& picture : {Win, Loss, Draw}) picture->SetActive(false);
    PlayOutcome();
    ReportEnd(NowState, hasLeft, figures);
    Invoke("CloseSelf", staySeconds, [this] { CloseSelf(); });
}

void UIPVPResultBase::PlayOutcome() const {
    using enum AudioEnum;
    PlayAudio(ByOutcome(NowState, pkaudio_pvpWin, pkaudio_seResultLose, pkaudio_seClassicResult));
    PlayAudio(ByOutcome(NowState, pkaudio_voYouWin, pkaudio_voYouLose, pkaudio_voDraw));
}

void UIPVPResultBase::SetResultAction(float fadeSeconds) {
    CanvasGroup& picture = *ByOutcome(NowState, Win, Loss, Draw);
    // Transparent before it is shown, or it could appear at full strength ahead of the fade.
    picture.SetAlpha(0);
    picture.SetActive(true);
    Sequence(*this).Append(Tweens::Fade(picture, 1, fadeSeconds));
    if (NowState != GameLoss) VibratorManager::Instance()->Vibrator(kVibrationMs);
    // Raises the saved counters, so a second call of SetResultAction would count the same game
    // twice.
    DotResult();
}

Sequence UIPVPResultBase::Pulse(Object& object, float scale) {
    // Takes 0.8 seconds in all and ends at scale 1 whatever the start, so it can also bring in an
    // object scaled to 0.
    return Sequence(*this)
        .Append(Tweens::Scale(object, scale, kPulseSeconds))
        .Append(Tweens::Scale(object, 1, kPulseSeconds));
}

void UIPVPResultBase::DotResult() const {
    const bool isRound = Match::StageType() == EBattleStageType::round_pvp;
    const Prefs::Transaction counted(GetPrefs());
    // Every outcome raises the played counter of its mode, and a win raises the win counter as
    // well.
    isRound ? Player().SetRound_pvpCount() : Player().SetFast_pvpCount();
    if (NowState == GameWin) isRound ? Player().SetRound_pvpWinCount() : Player().SetFast_pvpCountWinCount();

    const auto result = ByOutcome(NowState, EBattleResult::victory, EBattleResult::failure, EBattleResult::draw);
    // The cast cuts the fraction off: 75.9 seconds are tracked as 75.
    const int seconds = static_cast<int>((Now() - GameDataCenter::Instance()->DotPVPStartTime).TotalSeconds());
    AnalyticsTrackManager::Instance()->TrackBattle(EAnalyticsEvent::end_battle, Match::StageType(),
                                                   CurrentField().stageID, result, seconds, true, 0);
}

void UIPVPResultBase::CloseSelf() {
    // The close action and the timer from Initinfo both lead here; a second arrival must stop, or
    // the game would be added twice.
    if (!TakeFirstPress()) return;
    CloseStop();
    Player().AddGameCount();
    UIPlayerLevelManager::CountGameForRating();
    UICutscenesPanel::Play(WhileOpen([this] {
        // RetrunSelf is virtual, so a derived panel can add its own closing work before the
        // background opens.
        RetrunSelf();
        ReFlashBG();
    }));
}

void UIPVPResultBase::ReFlashBG() const {
    UIMatchingPanelBG::Open(NowState, true);
}

}  // namespace wm
