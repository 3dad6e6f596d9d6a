/*
 * Ready-made tweens for sliders, labels, panels and turning objects, each of which hands the
 * caller's action to the tween to run on completion. EaseOf gives the first three their shared
 * choice between a plain slowing end and one that overshoots.
 */
#include "widgets/TweenSimpleAction.h"

#include <fmt/core.h>

#include "engine/ui/Widgets.h"

namespace wm {
namespace {

Ease EaseOf(bool overshoots) {
    return overshoots ? Ease::OutBack : Ease::OutQuad;
}

}  // namespace

WINDMARK_COMPONENT(TweenSimpleAction);

void TweenSimpleAction::SliderTweenSimpleAction(Slider& slider, float OrgNum, float TarGetNum, float Timer, bool IsOut,
                                                Action action) {
    slider.SetValue(OrgNum);
    // A target of exactly 1 means full: on a slider up to 100 it goes to 100, while 0.5 goes to
    // 0.5.
    Tweens::Slide(slider, TarGetNum == 1 ? slider.Max() : TarGetNum, Timer)
        .With(EaseOf(IsOut))
        .OnComplete(std::move(action));
}

void TweenSimpleAction::TextTweenSimpleAction(Label& text, float OrgNum, float TarGetNum, float Timer, bool IsOut,
                                              Action action) {
    // Holds the label by reference, so the label has to live as long as the tween calls this.
    const auto show = [&text](float value) { text.SetText(fmt::format("{:.7g}", value)); };
    Tweens::Value(text, OrgNum, TarGetNum, Timer, show).With(EaseOf(IsOut)).OnComplete(std::move(action));
}

void TweenSimpleAction::PanelTweenAppearAction(Object& panel, float DuringTime, bool IsOut, Action action) {
    panel.SetLocalScale(0.01f);
    // IsOut works the other way round here than for sliders and labels: true gives the ease
    // without overshoot.
    Tweens::Scale(panel, 1, DuringTime).With(EaseOf(!IsOut)).OnComplete(std::move(action));
}

void TweenSimpleAction::PanelTweenDisAppearAction(Object& panel, float DuringTime, Action action) {
    // Only the scale goes to 0. The panel is not deactivated here, so that is left to the action.
    Tweens::Scale(panel, 0, DuringTime).OnComplete(std::move(action));
}

void TweenSimpleAction::ObjRotateBySelf(Object& obj, float During, int Count, Action action) {
    // Count is in full turns about z, so 2 means 720 degrees and a negative count turns the other
    // way.
    Tweens::RotateLocal(obj, {0, 0, 360 * Count}, During).With(Ease::OutQuart).OnComplete(std::move(action));
}

}  // namespace wm
