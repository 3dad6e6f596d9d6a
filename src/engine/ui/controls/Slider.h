#pragma once

#include "engine/ui/controls/Control.h"

namespace wm {

class Image;

/// A value in a range, shown by the image "Fill" and the object "Knob", which travels across its parent.
/// One that is not interactable is a progress bar, and lets fingers through to its ancestors.
class Slider : public Control, public DragHandler {
public:
    Slider() : Control(1) {}

    float Value() const { return mValue; }
    /// Kept within the range. A change raises Changed.
    void SetValue(float value);
    float Min() const { return mMin; }
    float Max() const { return mMax; }
    void SetRange(float min, float max);
    /// The value from 0 to 1.
    float Fraction() const;
    void SetFraction(float fraction) { SetValue(glm::mix(mMin, mMax, fraction)); }

    /// A template connects it with change="Action".
    Event<> Changed;

    void Describe(Fields& fields) override;
    void Arrange() override;
    bool Catches(Vec2 local) const override { return IsInteractable() && Control::Catches(local); }
    bool WantsPress() const override { return IsInteractable(); }
    bool WantsDrag(const PointerEvent&) const override { return IsInteractable(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void Awake() override { Arrange(); }
    /// How much of the way the knob itself covers.
    virtual float KnobShare() const { return 0; }

private:
    float FractionAt(Vec2 screen) const;

    float mValue = 0, mMin = 0, mMax = 1;
    bool mWholeNumbers = false, mVertical = false;
    /// How far from the knob's middle the finger took hold of it.
    float mGrip = 0;
    Handle<Image> mFill;
    Handle<Object> mKnob;
};

}  // namespace wm
