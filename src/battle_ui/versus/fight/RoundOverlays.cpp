/*
 * Plays the brief overlays of a round match. Each Init puts its widgets in their starting state,
 * then starts a timeline or timer that ends in RemoveSelfUI. The set's result also works back on
 * UIPVPRoundFightPanelNew: it reads nowState, sends the cup off through BigGoldCupFly and clears
 * the scores as it closes, so the outcome must be stored there before this overlay starts.
 */
#include "battle_ui/versus/fight/RoundOverlays.h"

#include "battle_ui/versus/fight/UIPVPRoundFightPanelNew.h"
#include "config/language/StrUtil.h"
#include "engine/ui/Widgets.h"
#include "frame/GameDataCenter.h"
#include "frame/audio/AudioManager.h"
#include "frame/pool/PoolManager.h"

namespace wm {

WINDMARK_COMPONENT(UIPVPRoundTurnPanel);
WINDMARK_COMPONENT(UIPVPRoundShowDistancePanel);
WINDMARK_COMPONENT(UIPVPFinalRoundStart);
WINDMARK_COMPONENT(UIPVPResultPanelInGame);
WINDMARK_COMPONENT(UIPVPBigGoldCup);

void UIPVPRoundTurnPanel::Describe(Fields& fields) {
    fields.Ref("Face", Face).Ref("ImgBG", ImgBG).Ref("TopInfo", TopInfo).Ref("TurnInfo", TurnInfo);
    fields.Value("PlayerBG", PlayerBG).Value("EnemyBG", EnemyBG);
}

void UIPVPRoundTurnPanel::Init(const RoundChangeShoot& data, PlayerType mFirstType) {
    constexpr float kSlideSeconds = 0.5f, kHoldSeconds = 1.5f, kPulseScale = 1.3f, kPulseSeconds = 0.15f;
    const bool isPlayer = data.mPlayerID != kComputerPlayerID;
    Match::ShowContestant(isPlayer, *Face, *TopInfo);
    // The background follows the shooting order, not the archer's identity: when the computer
    // shoots first, both sides of this comparison are false on its turn, and it gets PlayerBG.
    ImgBG->SetSprite(isPlayer == (mFirstType != PlayerType::AI) ? PlayerBG : EnemyBG);
    TurnInfo->SetText(GameDataCenter::Instance()->IsPVPRoundFinalGame
                          ? StrUtil::GetText("PVP_TEXT_PLAY_OFF")
                          : fmt::format("{}/{}", int{data.mArrowCount}, int{data.mArrowMax}));

    Object& banner = ImgBG->GetObject();
    // Starting one parent width to the left and leaving as far to the right hides a banner no
    // wider than its parent at both ends.
    const float width = GetObject().Parent()->Size().x;
    banner.SetAnchoredPosition({-width, banner.AnchoredPosition().y});
    banner.SetLocalScale(1);
    Sequence(*this)
        .Append(Tweens::MoveAnchoredX(banner, 0, kSlideSeconds))
        .AppendInterval(kHoldSeconds)
        .Append(Tweens::Scale(banner, kPulseScale, kPulseSeconds))
        .Append(Tweens::Scale(banner, 1, kPulseSeconds))
        .Append(Tweens::MoveAnchoredX(banner, width, kSlideSeconds))
        .OnComplete([this] { RemoveSelfUI(); });
}

void UIPVPRoundShowDistancePanel::Init(float distance) {
    constexpr float kShownSeconds = 1.5f;
    mShowDistance->SetText(Match::PopUpDistanceText(distance));
    Invoke("CloseSelf", kShownSeconds, [this] { RemoveSelfUI(); });
}

void UIPVPFinalRoundStart::Describe(Fields& fields) {
    fields.Ref("Bg", Bg).Ref("TxtInfo", TxtInfo).Ref("Txt_3", Txt_3).Ref("Txt_2", Txt_2).Ref("Txt_1", Txt_1);
}

void UIPVPFinalRoundStart::Init() {
    /// Each word drops in from twice its size. Times are seconds from the start, and fades are lengths.
    struct Beat {
        Label& word;
        float appears, fadeIn, drops, leaves, fadeOut;
    };
    // Each word's fade-out ends as the next appears: the title's at 1.3 + 0.3 = 1.6, when Txt_3
    // starts. Moving one row means moving the later ones too.
    const Beat beats[] = {{*TxtInfo, 0.2f, 0.3f, 0.2f, 1.3f, 0.3f},
                          {*Txt_3, 1.6f, 0.1f, 1.7f, 2.5f, 0.1f},
                          {*Txt_2, 2.6f, 0.1f, 2.7f, 3.5f, 0.1f},
                          {*Txt_1, 3.6f, 0.1f, 3.7f, 4.4f, 0.2f}};
    constexpr float kDropScale = 2, kDropSeconds = 0.2f, kTitleSwell = 1.5f, kSwellSeconds = 0.4f;
    constexpr float kBandInSeconds = 0.1f, kBandOutSeconds = 0.2f;

    Bg->SetAlpha(0);
    Sequence timeline(*this);
    timeline.Append(Tweens::Fade(*Bg, 1, kBandInSeconds));
    for (const Beat& beat : beats) {
        beat.word.SetAlpha(0);
        beat.word.GetObject().SetLocalScale(kDropScale);
        timeline.Insert(beat.appears, Tweens::Fade(beat.word, 1, beat.fadeIn))
            .Insert(beat.drops, Tweens::Scale(beat.word.GetObject(), 1, kDropSeconds))
            .Insert(beat.leaves, Tweens::Fade(beat.word, 0, beat.fadeOut));
    }
    // Appended after the insertions, the band's fade waits for the last word, gone at 4.4 + 0.2 =
    // 4.6, and the overlay closes at 4.8.
    timeline.Insert(beats[0].leaves, Tweens::Scale(TxtInfo->GetObject(), kTitleSwell, kSwellSeconds))
        .Append(Tweens::Fade(*Bg, 0, kBandOutSeconds))
        .OnComplete([this] { RemoveSelfUI(); });
}

void UIPVPResultPanelInGame::Describe(Fields& fields) {
    fields.Ref("Body", mBody).Ref("BigGoldCup", BigGoldCup).Ref("Txt_Turn", Txt_Turn).Value("WinColor", mWinColor);
    fields.Ref("Txt_LeftScore", Txt_LeftScore).Ref("Txt_RightScore", Txt_RightScore);
    fields.Ref("WIN", WIN).Ref("Lose", Lose).Ref("Draw", Draw);
}

void UIPVPResultPanelInGame::Init(const RoundSettlement& data, PlayerType FirstType) {
    const bool isPlayerLeft = FirstType != PlayerType::AI;
    // Play leaves a verdict opaque and the winner's total tinted, so a panel shown again needs
    // these resets.
    for (const auto& verdict : {WIN, Lose, Draw}) verdict->SetAlpha(0);
    for (const auto& score : {Txt_LeftScore, Txt_RightScore}) {
        score->SetColor(kWhite);
        score->GetObject().SetLocalScale(1);
    }
    BigGoldCup->SetLocalScale(0);
    // Entry 0 of rings must be the player's. With the computer on the left and rings of 27 and 25,
    // the left shows 25 and the right 27.
    Txt_LeftScore->SetNumber(data.rings.at(isPlayerLeft ? 0 : 1).mRings);
    Txt_RightScore->SetNumber(data.rings.at(isPlayerLeft ? 1 : 0).mRings);
    Txt_Turn->SetText(StrUtil::FormatText("PVERound_UI_SetNums", data.mRoundCount + 1));

    const ResultInGameState result = UIPVPRoundFightPanelNew::Instance()->nowState();
    if (result == ResultInGameState::Draw) return Play(*Draw, nullptr);
    const bool hasLeftWon = result == ResultInGameState::LeftWin;
    // In that example the left lost and the player is not on the left; the two flags agree, so WIN
    // shows and the right total flashes.
    Play(hasLeftWon == isPlayerLeft ? *WIN : *Lose, hasLeftWon ? Txt_LeftScore : Txt_RightScore);
}

void UIPVPResultPanelInGame::Play(Label& verdict, Label* WinText) {
    constexpr float kUnfoldSeconds = 0.5f, kVerdictSeconds = 1, kCupDelay = 0.3f;
    constexpr float kFlashScale = 1.25f, kFlashSeconds = 0.2f;
    constexpr int kFlashes = 3;
    constexpr Vec3 kFolded{0, 1, 1};

    mBody->SetLocalScale(kFolded);
    // A sequence of its own lets the verdict fade in while the body unfolds.
    Sequence(*this).Append(Tweens::Fade(verdict, 1, kVerdictSeconds));
    Sequence timeline(*this);
    timeline.Append(Tweens::Scale(*mBody, 1, kUnfoldSeconds));
    if (WinText) {
        // The cup leaves at 0.3 and flies on after this panel: the body is open at 0.5, three
        // flashes end at 1.1 and it has folded by 1.6. A draw skips the flashes and takes 1
        // second.
        timeline.InsertCall(kCupDelay, [] { UIPVPRoundFightPanelNew::Instance()->BigGoldCupFly(); })
            .Append(Tweens::Tint(*WinText, mWinColor, kFlashSeconds).Loops(kFlashes))
            .Join(Tweens::Scale(WinText->GetObject(), kFlashScale, kFlashSeconds).Loops(kFlashes))
            .AppendCall([WinText] { WinText->GetObject().SetLocalScale(1); });
    }
    timeline.Append(Tweens::Scale(*mBody, kFolded, kUnfoldSeconds)).OnComplete([this] {
        UIPVPRoundFightPanelNew::Instance()->ClearScoreText();
        RemoveSelfUI();
    });
}

void UIPVPResultPanelInGame::SetBigGoldAppear() {
    constexpr float kOvershoot = 1.6f, kScale = 1.5f, kSeconds = 0.2f;
    Sequence(*this)
        .Append(Tweens::Scale(*BigGoldCup, kOvershoot, kSeconds))
        .Append(Tweens::Scale(*BigGoldCup, kScale, kSeconds));
}

void UIPVPBigGoldCup::Init(const Object& TarGetPos, Action DoAction) {
    constexpr Vec3 kStart{0, 170, 0};
    constexpr float kFullScale = 0.9f, kGrowSeconds = 0.5f, kFlightStart = 1, kFlightSeconds = 1;
    constexpr float kSlotScale = 0.2f, kShrinkStart = 0.7f, kShrinkSeconds = 1.2f;

    Object& cup = GetObject();
    // The slot's position is copied because this runs after Init has returned. Hung on the cup's
    // parent, the sparks survive the cup's removal.
    const auto sparkle = [&cup, slot = TarGetPos.Position()] {
        PlayAudio(AudioEnum::pkaudio_seMedalTake);
        PoolManager::Instance()->GetPrefab("pkEffect_cup_xingxing", cup.Parent(), PrefabType::Effect,
                                           [slot](Object& sparks) { sparks.SetPosition(slot); });
    };
    cup.SetLocalScale(0);
    cup.SetLocalPosition(kStart);
    // Growth ends at 0.5 and shrinking starts at 0.7, so the scale tweens do not overlap; the
    // flight, from 1 to 2, ends the timeline.
    Sequence(*this)
        .Append(Tweens::Scale(cup, kFullScale, kGrowSeconds))
        .Insert(kFlightStart, Tweens::Move(cup, TarGetPos.Position(), kFlightSeconds))
        .Insert(kShrinkStart, Tweens::Scale(cup, kSlotScale, kShrinkSeconds))
        .InsertCall(kShrinkStart + kShrinkSeconds, sparkle)
        .OnComplete([this, DoAction = std::move(DoAction)] {
            if (DoAction) DoAction();
            RemoveSelfUI();
        });
}

}  // namespace wm
