/*
 * Turns a finger's place along the knob's way into a value, and the value into a fill amount and
 * the knob's anchors. Touches pass through FractionAt and SetFraction to SetValue, which rounds,
 * clamps and, on a change, runs Arrange before Changed, so that listeners find the knob in its new
 * place.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/ui/graphics/Image.h"

namespace wm {

WINDMARK_COMPONENT(Slider);

void Slider::SetValue(float value) {
    if (mWholeNumbers) value = std::round(value);
    // Rounding comes first, so that a bound which is not whole still holds. NaN fails the
    // comparison and becomes the minimum.
    value = value > mMin ? std::min(value, mMax) : mMin;
    if (std::exchange(mValue, value) == value) return;
    Arrange();
    Changed();
}

void Slider::SetRange(float min, float max) {
    mMin = min;
    mMax = std::max(min, max);
    SetValue(mValue);
}

float Slider::Fraction() const {
    return mMax > mMin ? std::clamp((mValue - mMin) / (mMax - mMin), 0.f, 1.f) : 0;
}

void Slider::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Value("value", mValue)
        .Value("min", mMin)
        .Value("max", mMax)
        .Value("wholeNumbers", mWholeNumbers)
        .Value("vertical", mVertical)
        .OptionalRef("Fill", mFill)
        .OptionalRef("Knob", mKnob)
        .Signal("change", Changed);
}

void Slider::Arrange() {
    if (mFill) mFill->SetFillAmount(Fraction());
    if (!mKnob) return;
    Vec2 low = mKnob->AnchorMin(), high = mKnob->AnchorMax();
    // With a knob share of 0.2, a fraction of 0.5 gives anchors from 0.4 to 0.6.
    low[mVertical] = Fraction() * (1 - KnobShare());
    high[mVertical] = low[mVertical] + KnobShare();
    mKnob->SetAnchors(low, high);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    if (!IsInteractable()) return;
    PlaySound();
    const bool onKnob = mKnob && mKnob->WorldRect().Contains(event.position);
    // The grip keeps a held knob from jumping under the finger. A touch beside it brings the
    // knob's middle there at once.
    mGrip = onKnob ? FractionAt(event.position) - Fraction() : 0;
    if (!onKnob) OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (IsInteractable()) SetFraction(FractionAt(event.position) - mGrip);
}

float Slider::FractionAt(Vec2 screen) const {
    const Object& way = mKnob && mKnob->Parent() ? *mKnob->Parent() : GetObject();
    const float length = way.Size()[mVertical], travel = length * (1 - KnobShare());
    const float along = way.ToLocal({screen, 0})[mVertical] - way.LocalRect().min[mVertical];
    // On a way of 100 with a share of 0.2 the travel is 80, so a finger at 50 gives (50 - 10) / 80
    // = 0.5.
    return travel > 0 ? (along - length * KnobShare() / 2) / travel : Fraction();
}

}  // namespace wm
