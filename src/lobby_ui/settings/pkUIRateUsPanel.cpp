/*
 * Opens the store page when the player agrees to rate the game, and keeps the button shaking until
 * then to draw the eye.
 */
#include "lobby_ui/settings/pkUIRateUsPanel.h"

#include "engine/ui/Widgets.h"
#include "lobby_ui/settings/Links.h"
#include "progress/SaveManager.h"

namespace wm {
namespace {

constexpr float kShakeSeconds = 1, kShakeDegrees = 10;

}  // namespace

WINDMARK_COMPONENT(pkUIRateUsPanel);

void pkUIRateUsPanel::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields.Ref("BtnOK", BtnOK);
    fields.Action("BtnClickOK", [this] { BtnClickOK(); }).Action("CloseSelf", [this] { CloseSelf(); });
}

void pkUIRateUsPanel::Init() {
    ScaleIn().OnComplete([this] { HoldBlur(); });
    BtnTweenAction();
}

void pkUIRateUsPanel::BtnTweenAction() {
    // The shake starts from an upright button, then turns it about z by up to 10 degrees, one
    // second a round.
    BtnOK->SetLocalEuler({});
    Sequence(*this).Append(Tweens::ShakeRotation(*BtnOK, kShakeSeconds, {0, 0, kShakeDegrees})).Loops(kForever);
}

void pkUIRateUsPanel::BtnClickOK() {
    // A tap that does not start the closing stops here, so it opens no page.
    if (!ScaleOut()) return;
    Links::OpenWebPage(GetSettings().Text("store-url"));
    // OpenWebPage returns no result, so this records the tap and not an actual rating.
    Profile().SetIsRateUs();
}

}  // namespace wm
