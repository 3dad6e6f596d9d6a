/*
 * Tracks whether a control is held and hovered, and turns that into a dip that shrinks its
 * picture. The pointer events go through SetTouch, which notes when the pressed state changes. Dip
 * works out the animation from that time whenever Enclose asks, so nothing has to be updated each
 * frame.
 */
#include "engine/ui/controls/Control.h"

#include "engine/anim/Ease.h"
#include "engine/ui/Interface.h"

namespace wm {
namespace {

constexpr float kPressSeconds = 0.06f, kReleaseSeconds = 0.22f;
/// A press shows in its very first frame.
constexpr float kFirstDip = 0.6f;

}  // namespace

void Control::Describe(Fields& fields) {
    fields.Value("interactable", mInteractable)
        .Value("greyWhenOff", mGreyWhenOff)
        .Value("sound", mSound)
        .Value("pressScale", mPressScale);
}

void Control::Enclose(Surroundings& surroundings) const {
    surroundings.grey |= mGrey || (mGreyWhenOff && !mInteractable);
    const float zoom = 1 + (mPressScale - 1) * Dip();
    if (zoom == 1) return;
    // The shift keeps the centre in place: with zoom 0.9 and a centre at 100, 90 + 10 is 100
    // again.
    surroundings.shift += GetObject().WorldRect().Center() * (1 - zoom) * surroundings.zoom;
    surroundings.zoom *= zoom;
}

bool Control::Catches(Vec2 local) const {
    const Rect box = GetObject().LocalRect();
    // A control smaller than a finger catches beyond its edges, evenly around its centre.
    const Vec2 reach = glm::max(box.Size(), kFingerSize) * 0.5f;
    return Rect{box.Center() - reach, box.Center() + reach}.Contains(local);
}

void Control::OnPointerDown(const PointerEvent&) {
    SetTouch(mInteractable, true);
}

void Control::OnPointerUp(const PointerEvent&) {
    SetTouch(false, mHovered);
}

void Control::OnPointerEnter(const PointerEvent&) {
    SetTouch(mHeld, true);
}

void Control::OnPointerExit(const PointerEvent&) {
    SetTouch(mHeld, false);
}

void Control::OnDisable() {
    mHeld = mHovered = false;
    // With no dip to start from, the control does not play a release when it is enabled again.
    mDipAtChange = 0;
}

void Control::PlaySound() const {
    if (const Action& play = Shared<Interface>().PressSound; play && mSound) play();
}

void Control::SetTouch(bool held, bool hovered) {
    if (IsPressed() != (held && hovered)) {
        // Dip must be read before the time and flags change, so that the new motion starts from
        // the present dip, or from 0.6 if that is deeper.
        mDipAtChange = std::max(Dip(), kFirstDip);
        mChangedAt = World::Current().RealTime();
    }
    mHeld = held;
    mHovered = hovered;
}

float Control::Dip() const {
    const auto elapsed = static_cast<float>(World::Current().RealTime() - mChangedAt);
    if (IsPressed()) return glm::mix(mDipAtChange, 1.f, std::min(elapsed / kPressSeconds, 1.f));
    // OutBack overshoots 1, so the dip turns briefly negative and the control swings past its
    // normal size before it settles.
    return elapsed < kReleaseSeconds ? mDipAtChange * (1 - Evaluate(Ease::OutBack, elapsed / kReleaseSeconds)) : 0;
}

}  // namespace wm
