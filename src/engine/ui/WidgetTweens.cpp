/*
 * Builds tweens for widgets by binding their getters and setters to the general tweens. The
 * bindings hold plain pointers, so they do not keep a widget alive.
 */
#include "engine/ui/WidgetTweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"

namespace wm::Tweens {
namespace {

// T is deduced from the getter, the setter and the end value alike, so all three must agree
// exactly; a setter that takes a const reference would not compile here.
template <class Target, class T>
Tween Member(Target& target, T (Target::*get)() const, void (Target::*set)(T), T end, float seconds) {
    return To(target, std::bind_front(get, &target), std::bind_front(set, &target), end, seconds);
}

}  // namespace

Tween Fade(Graphic& graphic, float alpha, float seconds) {
    return Member(graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, seconds);
}

Tween Fade(CanvasGroup& group, float alpha, float seconds) {
    return Member(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, seconds);
}

Tween Tint(Graphic& graphic, Color color, float seconds) {
    return Member(graphic, &Graphic::GetColor, &Graphic::SetColor, color, seconds);
}

Tween Fill(Image& image, float amount, float seconds) {
    return Member(image, &Image::FillAmount, &Image::SetFillAmount, amount, seconds);
}

Tween Slide(Slider& slider, float value, float seconds) {
    return Member(slider, &Slider::Value, &Slider::SetValue, value, seconds);
}

Tween Text(Label& label, std::string end, float seconds) {
    // Passing a getter and a setter selects another overload of Text, so this is no recursion.
    return Text(label, std::bind_front(&Label::Text, &label), std::bind_front(&Label::SetText, &label), std::move(end),
                seconds);
}

Tween Count(Label& label, int start, int end, float seconds) {
    // The start is given by the caller, so the label's present text is never read as a number.
    return Value(label, start, end, seconds, std::bind_front(&Label::SetNumber, &label));
}

}  // namespace wm::Tweens
