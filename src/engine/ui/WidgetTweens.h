#pragma once

#include <string>

#include "engine/anim/Tween.h"

namespace wm {

class CanvasGroup;
class Graphic;
class Image;
class Label;
class Slider;

/// The target of each is the component, so `Tweens::Kill(label)` stops it.
namespace Tweens {

Tween Fade(Graphic& graphic, float alpha, float seconds);
Tween Fade(CanvasGroup& group, float alpha, float seconds);
Tween Tint(Graphic& graphic, Color color, float seconds);
Tween Fill(Image& image, float amount, float seconds);
Tween Slide(Slider& slider, float value, float seconds);
/// Types `end` over the label's text.
Tween Text(Label& label, std::string end, float seconds);
/// Shows the whole numbers from `start` to `end`.
Tween Count(Label& label, int start, int end, float seconds);

}  // namespace Tweens
}  // namespace wm
