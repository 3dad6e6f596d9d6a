/*
 * Opens a line of text as a top panel and closes it by a timer. Show chooses the canvas and hands
 * the key and action to Init on delivery. Both forms of Init go through ShowFor, which sets the
 * text, the place and the timer; CloseSelf then runs the action before it removes the panel.
 */
#include "frame/overlays/UISimpleCommonTips.h"

#include "engine/ui/Widgets.h"
#include "frame/effects/CameraBlurEffect.h"
#include "frame/panels/NewUIManager.h"

namespace wm {
namespace {

constexpr float kShortSeconds = 1.5f, kLongSeconds = 3;

}  // namespace

WINDMARK_COMPONENT(UISimpleCommonTips);

void UISimpleCommonTips::Show(std::string key, Action action) {
    const UIMatchType canvas =
        CameraBlurEffect::Instance()->RequestCount() > 0 ? UIMatchType::THeight : UIMatchType::Height;
    NewUIManager::Instance()->AddUI("pkUISimpleCommonTips", canvas, UiType::Top,
                                    [key, action](UISimpleCommonTips& toast) { toast.Init(key, action); });
}

void UISimpleCommonTips::Describe(Fields& fields) {
    fields.Ref("Info", Info).Ref("PanelSelf", PanelSelf);
}

void UISimpleCommonTips::Init(std::string_view key, Action action) {
    ShowFor(key, {}, kShortSeconds);
    // Has to follow ShowFor, which clears the action that an earlier use of the panel may have
    // left; the other way round, the new one would be lost.
    _action = std::move(action);
}

void UISimpleCommonTips::Init(std::string_view key, float x, float y) {
    ShowFor(key, {x, y}, kLongSeconds);
}

void UISimpleCommonTips::ShowFor(std::string_view key, Vec2 place, float seconds) {
    _action = nullptr;
    Info->SetKey(key);
    PanelSelf->SetLocalPosition({place, 0});
    // In real time, or a toast over a paused game would never go.
    Tweens::Timer(*this, seconds, [this] { CloseSelf(); }).InRealTime();
}

void UISimpleCommonTips::CloseSelf() {
    RunGuarded(this, [this] { RunOnce(_action); });
    RemoveSelfUI();
}

}  // namespace wm
