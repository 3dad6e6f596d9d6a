/*
 * Fills a one-button message box and runs the action of the button that closed it. Show opens the
 * box through the UI manager and hands its arguments to Init, which stores one action for OK and
 * one for the close button. Both buttons go through CloseAfter.
 */
#include "widgets/dialogs/UICommonTipPanel.h"

#include "engine/ui/Widgets.h"
#include "frame/panels/NewUIManager.h"

namespace wm {
namespace {

constexpr Vec3 kShakeDegrees{10};

}  // namespace

WINDMARK_COMPONENT(UICommonTipPanel);

void UICommonTipPanel::Show(UIMatchType canvas, std::string title, std::string info, std::string button, Action ok) {
    NewUIManager::Instance()->AddUI("pkUICommonTipPanel", canvas, UiType::Top,
                                    [=](UICommonTipPanel& tip) { tip.Init(title, info, button, ok); });
}

void UICommonTipPanel::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields.Ref("TopText", TopText)
        .Ref("Info", Info)
        .Ref("BtnText", BtnText)
        .Ref("BtnOK", BtnOK)
        .Ref("BtnClose", BtnClose);
    fields.Action("BtnClickOK", [this] { BtnClickOK(); }).Action("CloseSelf", [this] { CloseSelf(); });
}

void UICommonTipPanel::Init(std::string_view topText, std::string_view info, std::string_view btnText,
                            Action btnClickOK, bool IsShark, Action btnClickClose, bool showClose) {
    ScaleIn();
    TopText->SetKey(topText);
    Info->SetKey(info);
    BtnText->SetKey(btnText);
    // Both actions are replaced on every Init, so one that is omitted clears the one from before.
    BtnClickOk = std::move(btnClickOK);
    BtnClickClose = std::move(btnClickClose);
    BtnClose->SetActive(showClose);
    // Has no end of its own; Removed stops it.
    if (IsShark) Tweens::ShakeRotation(*BtnOK, 1, kShakeDegrees).Loops(kForever);
}

void UICommonTipPanel::Removed() {
    Tweens::Kill(*BtnOK);
    // The shake can be cut off at any angle, so the button is set upright again.
    BtnOK->SetLocalEuler({});
}

void UICommonTipPanel::CloseAfter(Action& action) {
    // The action depends on ScaleOut returning true, so a press that does not start the closing
    // does not run it.
    if (ScaleOut()) RunOnce(action);
}

}  // namespace wm
