/*
 * Grows a panel's body to full size and shrinks it again before removal. ScaleOut ends in
 * RemoveSelfUI, and the closing path then reaches OnClosed, which restores scale and taps for the
 * next opening.
 */
#include "frame/panels/Popup.h"

#include "engine/ui/CanvasGroup.h"

namespace wm {
namespace {

constexpr float kTiny = 0.01f;

}  // namespace

void Popup::Describe(Fields& fields) {
    fields.OptionalRef("Body", mBody);
}

Tween Popup::ScaleIn(float seconds, Ease ease) {
    return ScaleBody(kTiny, 1, seconds).With(ease);
}

bool Popup::ScaleOut(float seconds, Action then) {
    // The open test comes first, so that a call on a closed panel cannot set mClosing and block a
    // later ScaleOut.
    if (!IsOpen() || std::exchange(mClosing, true)) return false;
    if (mBody) mBody->GetOrAdd<CanvasGroup>().SetCatchesTaps(false);
    ScaleBody(1, kTiny, seconds).OnComplete([this, then = std::move(then)] {
        RemoveSelfUI();
        if (then) then();
    });
    return true;
}

/// In real time, since pop-ups also open over a paused game.
Tween Popup::ScaleBody(float from, float to, float seconds) {
    mScaling.Kill();
    Body().SetLocalScale(from);
    return mScaling = Tweens::Value(*this, from, to, seconds, [this](float scale) {
                          Body().SetLocalScale(scale);
                      }).InRealTime();
}

void Popup::OnClosed() {
    if (std::exchange(mClosing, false) && mBody) mBody->Require<CanvasGroup>().SetCatchesTaps(true);
    Body().SetLocalScale(1);
}

}  // namespace wm
