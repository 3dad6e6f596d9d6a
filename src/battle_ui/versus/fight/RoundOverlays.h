#pragma once

#include "battle/RoundEvents.h"
#include "battle_ui/versus/Match.h"
#include "frame/panels/UIBase.h"

// What the round display shows over itself for a moment. Each plays one timeline, takes no input and closes itself.
namespace wm {

class CanvasGroup;
struct Sprite;

/// Whose turn it is.
class UIPVPRoundTurnPanel : public UIBase {
public:
    using UIBase::Init;
    void Init(const RoundChangeShoot& data, PlayerType mFirstType);
    void Describe(Fields& fields) override;

private:
    Handle<Image> Face, ImgBG;
    Handle<Label> TopInfo, TurnInfo;
    /// For the first shooter, and for the second.
    const Sprite *PlayerBG = nullptr, *EnemyBG = nullptr;
};

/// How far from the centre a play-off arrow landed.
class UIPVPRoundShowDistancePanel : public UIBase {
public:
    using UIBase::Init;
    void Init(float distance);
    void Describe(Fields& fields) override { fields.Ref("mShowDistance", mShowDistance); }

private:
    Handle<Label> mShowDistance;
};

/// Announces the play-off and counts down to it.
class UIPVPFinalRoundStart : public UIBase {
public:
    void Init() override;
    void Describe(Fields& fields) override;

private:
    Handle<CanvasGroup> Bg;
    Handle<Label> TxtInfo, Txt_3, Txt_2, Txt_1;
};

/// A set's two totals, and who took it.
class UIPVPResultPanelInGame : public UIBase {
public:
    using UIBase::Init;
    void Init(const RoundSettlement& data, PlayerType FirstType);
    void SetBigGoldAppear();
    void Describe(Fields& fields) override;

private:
    /// `WinText` is the winner's total, and null after a draw.
    void Play(Label& verdict, Label* WinText);

    Handle<Object> mBody, BigGoldCup;
    Handle<Label> Txt_Turn, Txt_LeftScore, Txt_RightScore, WIN, Lose, Draw;
    Color mWinColor;
};

/// The cup that flies to the slot of a set's winner.
class UIPVPBigGoldCup : public UIBase {
public:
    using UIBase::Init;
    /// `DoAction` runs when it has arrived.
    void Init(const Object& TarGetPos, Action DoAction);
};

}  // namespace wm
