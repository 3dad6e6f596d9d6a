/*
 * Puts a field's picture behind the versus panel and holds the button that leads back. Open loads
 * the background, and its Init in turn loads the matching panel inside it, each step running in
 * the callback of the one before. Two timers then govern the button: before a game it disappears
 * after a while, and after a game it appears after a while.
 */
#include "battle_ui/versus/entry/UIMatchingPanelBG.h"

#include "battle_ui/versus/entry/UIPVPMatchingPanel.h"
#include "engine/ui/Widgets.h"
#include "frame/panels/NewUIManager.h"

namespace wm {
namespace {

constexpr float kReturnDelay = 3, kCancelSeconds = 5;

}  // namespace

WINDMARK_COMPONENT(UIMatchingPanelBG);

void UIMatchingPanelBG::Open(MatchingPanelState state, bool isFree, Action opened) {
    // Captures by value, so the callback does not depend on Open's arguments still being alive.
    const auto start = [=](UIMatchingPanelBG& background) {
        background.GetObject().SetSiblingIndex(0);
        background.Init(state, isFree, state == MatchingPanelState::GameStart);
        if (opened) opened();
    };
    NewUIManager::Instance()->AddUI(CurrentField().picAndTittle, UIMatchType::Height, UiType::Top, start);
}

void UIMatchingPanelBG::Describe(Fields& fields) {
    fields.Ref("Title", mTitle).Ref("BtnBack", BtnBack).Ref("Cancel", mCancelLook).Ref("Continue", mContinueLook);
    fields.Action("CloseSelf", [this] { CloseSelf(); });
}

void UIMatchingPanelBG::Init(MatchingPanelState GameMode, bool IsFree, bool IsShowReturn) {
    const bool isMatching = GameMode == MatchingPanelState::GameStart;
    NowGameMode = GameMode;
    // Stays null until the new panel arrives; CloseSelf allows for that and then removes only the
    // background.
    MatchingPanel = nullptr;
    mTitle->SetKey(CurrentField().stageName);
    mCancelLook->SetActive(isMatching);
    mContinueLook->SetActive(!isMatching);
    BtnBack->SetActive(IsShowReturn);

    // The times count from the panel's arrival, so that the way back never opens before the payout.
    const auto start = [=, this](UIPVPMatchingPanel& panel) {
        MatchingPanel = panel;
        panel.Init(GameMode, IsFree);
        if (!IsShowReturn) Invoke("SetReturnBtn", kReturnDelay, [this] { SetReturnBtn(); });
        if (isMatching) Invoke("CantClick", kCancelSeconds, [this] { CantClick(); });
    };
    NewUIManager::Instance()->AddUI("pkUIPVPMatchingPanel", GetObject(), &GetObject(), UiType::Top, start);
}

void UIMatchingPanelBG::CantClick() {
    // This is the background's own copy of the state. CloseSelf tests it, so a press that still
    // gets through does nothing.
    NowGameMode = MatchingPanelState::Gameing;
    BtnBack->SetActive(false);
}

void UIMatchingPanelBG::CloseSelf() {
    if (NowGameMode == MatchingPanelState::Gameing) return;
    if (MatchingPanel) MatchingPanel->BackClick();
    // The payout stays while the flash that leads to a new mode comes up.
    if (!MatchingPanel || !MatchingPanel->IsOpen()) RemoveSelfUI();
}

}  // namespace wm
