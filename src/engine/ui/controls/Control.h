#pragma once

#include "engine/ui/Widget.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace wm {

/// What the things that a finger works have in common. A control catches taps in its rectangle, grown to a finger's
/// size, and dips while it is held. A subclass that overrides a pointer handler calls this one's too.
class Control : public Widget, public PressHandler {
public:
    /// The smallest side of a touch target, in canvas units.
    static constexpr float kFingerSize = 72;

    /// One that is not interactable still stops taps, but does nothing.
    bool IsInteractable() const { return mInteractable; }
    void SetInteractable(bool interactable) { mInteractable = interactable; }
    /// Takes the colour out of the control and all below it.
    void SetGrey(bool grey) { mGrey = grey; }
    /// Held, with the finger on it.
    bool IsPressed() const { return mHeld && mHovered; }

    void Describe(Fields& fields) override;
    void Enclose(Surroundings& surroundings) const override;
    bool Catches(Vec2 local) const override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    explicit Control(float pressScale = 0.93f) : mPressScale(pressScale) {}

    void OnDisable() override;
    void PlaySound() const;

private:
    void SetTouch(bool held, bool hovered);
    /// 0 at rest and 1 when fully down.
    float Dip() const;

    float mPressScale;
    bool mInteractable = true, mGrey = false, mGreyWhenOff = false, mSound = true;
    bool mHeld = false, mHovered = false;
    double mChangedAt = 0;
    float mDipAtChange = 0;
};

}  // namespace wm
