#pragma once

#include "engine/scene/Singleton.h"

namespace wm {

class Label;
class Slider;

/// Short cuts for common tweens. `IsOut` chooses whether one overshoots.
class TweenSimpleAction : public Singleton<TweenSimpleAction> {
public:
    /// A target of exactly 1 means the slider's maximum.
    static void SliderTweenSimpleAction(Slider& slider, float OrgNum, float TarGetNum, float Timer, bool IsOut,
                                        Action action);
    static void TextTweenSimpleAction(Label& text, float OrgNum, float TarGetNum, float Timer, bool IsOut,
                                      Action action);
    /// Overshoots unless `IsOut`.
    static void PanelTweenAppearAction(Object& panel, float DuringTime, bool IsOut, Action action);
    static void PanelTweenDisAppearAction(Object& panel, float DuringTime, Action action);
    static void ObjRotateBySelf(Object& obj, float During, int Count, Action action);
};

}  // namespace wm
