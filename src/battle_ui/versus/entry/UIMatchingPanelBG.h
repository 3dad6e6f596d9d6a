#pragma once

#include "battle_ui/versus/Match.h"
#include "frame/panels/UIBase.h"

namespace wm {

class UIPVPMatchingPanel;

/// A field's picture and title, behind the matching before a game and behind the payout after it.
class UIMatchingPanelBG : public UIBase {
public:
    /// Opens the current field's background, and then runs `opened`.
    static void Open(MatchingPanelState state, bool isFree, Action opened = {});

    using UIBase::Init;
    void Init(MatchingPanelState GameMode, bool IsFree, bool IsShowReturn);
    void Describe(Fields& fields) override;

private:
    void CloseSelf();
    void SetReturnBtn() { BtnBack->SetActive(true); }
    /// From now on the match cannot be called off.
    void CantClick();

    Handle<Label> mTitle;
    Handle<Object> BtnBack, mCancelLook, mContinueLook;
    Handle<UIPVPMatchingPanel> MatchingPanel;
    MatchingPanelState NowGameMode = MatchingPanelState::GameStart;
};

}  // namespace wm
