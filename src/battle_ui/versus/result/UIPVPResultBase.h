#pragma once

#include "battle/versus/Verdict.h"
#include "battle_ui/versus/Match.h"
#include "engine/anim/Tween.h"
#include "frame/panels/UIBase.h"

namespace wm {

class CanvasGroup;

/// What both versus results share: the contestants, the outcome, and the way on to the payout.
class UIPVPResultBase : public UIBase {
public:
    void Describe(Fields& fields) override;

protected:
    /// Clears the battle away, fixes the outcome and plays its sounds. A player who left loses, whatever `result` says.
    /// The panel leaves at a tap, or else after `staySeconds`.
    void Initinfo(GameRusult result, float staySeconds);
    /// Fades the outcome's picture in, and counts the game.
    void SetResultAction(float fadeSeconds);
    /// A swell and back, from whatever size the object has.
    Sequence Pulse(Object& object, float scale);
    /// Runs behind the flash.
    virtual void RetrunSelf() { RemoveSelfUI(); }

    MatchingPanelState NowState = MatchingPanelState::GameDraw;
    Color WinColor, LoseColor;

private:
    void PlayOutcome() const;
    void DotResult() const;
    void CloseSelf();

    Handle<Image> playerHead, AiHead;
    Handle<Label> playerName, AiName;
    Handle<CanvasGroup> Win, Loss, Draw;
};

}  // namespace wm
