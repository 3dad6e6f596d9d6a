/*
 * Shows a page of three texts and closes it with a sound. The close button goes through CloseSelf
 * and uses its result to decide whether the opener's action runs.
 */
#include "widgets/dialogs/UIHelpAlertPanel.h"

#include "engine/ui/Widgets.h"
#include "frame/audio/AudioManager.h"

namespace wm {
namespace {

constexpr float kOpenSeconds = 0.3f;

}  // namespace

WINDMARK_COMPONENT(UIHelpAlertPanel);

void UIHelpAlertPanel::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields.Ref("titleText", titleText).Ref("contentTitleText", contentTitleText).Ref("contentText", contentText);
    fields.Action("CloseButtonClick", [this] { CloseButtonClick(); }).Action("CloseSelf", [this] { CloseSelf(); });
}

void UIHelpAlertPanel::Init(std::string_view title, std::string_view contentTitle, std::string_view content) {
    ScaleIn(kOpenSeconds);
    titleText->SetText(title);
    contentTitleText->SetText(contentTitle);
    contentText->SetText(content);
}

void UIHelpAlertPanel::CloseButtonClick() {
    // Calling CloseSelf directly closes the page without running the action.
    if (CloseSelf()) RunOnce(CloseAction);
}

bool UIHelpAlertPanel::CloseSelf() {
    // When no closing starts, there is no sound either, and the caller learns of it from the
    // result.
    if (!ScaleOut()) return false;
    PlayAudio(AudioEnum::pkaudio_uiBackWard);
    return true;
}

}  // namespace wm
