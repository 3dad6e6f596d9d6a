/*
 * Brackets one opening of a panel around its own Init and Removed. The blur and the waiting
 * overlay are each held through a flag, so that closing lets go only of what this panel still
 * holds.
 */
#include "frame/panels/UIBase.h"

#include "engine/anim/Tween.h"
#include "frame/effects/CameraBlurEffect.h"
#include "frame/overlays/pkUIWaittingPanel.h"
#include "frame/panels/NewUIManager.h"

namespace wm {

WINDMARK_COMPONENT(UIBase);

void UIBase::RemoveSelfUI() {
    NewUIManager::Instance()->RemoveUI(GetObject());
}

void UIBase::HoldBlur() {
    if (!std::exchange(mHoldsBlur, true)) CameraBlurEffect::Instance()->SetMohuStart();
}

void UIBase::ReleaseBlur() {
    if (std::exchange(mHoldsBlur, false)) CameraBlurEffect::Instance()->SetMohuEnd();
}

void UIBase::HoldWaiting(bool showSpinner) {
    if (!std::exchange(mHoldsWaiting, true)) pkUIWaittingPanel::Instance()->Show(showSpinner);
}

void UIBase::ReleaseWaiting() {
    if (std::exchange(mHoldsWaiting, false)) pkUIWaittingPanel::Instance()->RetrunSelf();
}

void UIBase::BeginOpening() {
    mIsOpen = true;
    mPressTaken = false;
    RunGuarded(this, [this] { Init(); });
}

void UIBase::EndOpening() {
    mIsOpen = false;
    RunGuarded(this, [this] { Removed(); });
    OnClosed();
    // Replacing the tracker ends the WhileOpen callbacks of the old opening, while the pooled
    // component lives on.
    mOpening = std::make_unique<Tracked>();
    CancelInvoke();
    Tweens::Kill(*this);
    ReleaseBlur();
    ReleaseWaiting();
}

}  // namespace wm
