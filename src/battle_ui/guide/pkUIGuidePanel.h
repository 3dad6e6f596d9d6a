#pragma once

#include "engine/ui/pointer/PointerHandlers.h"
#include "frame/panels/UIBase.h"
#include "progress/modes/PlayerGuideManager.h"

namespace wm {

/// Takes every tap on the overlay. One on the target is passed on; any other gives up the guide.
class GuidanceEventPenetrate : public Component, public PressHandler {
public:
    /// With a `click` action, that runs in place of the target's own.
    void Init(Handle<Object> target, Action close, Action click);
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnDisable() override { IsReady = false; }
    bool IsOnTarget(Vec2 screen) const;

    Handle<Object> _targetImage;
    Action mClickWhiteAction, mClickAction;
    bool IsReady = false;
};

/// Shrinks the hole in its dark image from the whole screen onto a target.
class RectGuidanceController : public Component {
public:
    void Init(Object& target, Action close, std::function<void(Object&)> ready, Action click);
    /// A screen point in the units of the image, which covers the canvas.
    Vec2 WorldToCanvasPos(Vec2 world) const { return GetObject().ToLocal({world, 0}); }

private:
    void OnDisable() override;
    /// From 0, wide open, to 1.
    void ShowHole(float closed);
    void GuideReady();

    Handle<Object> mTarget;
    float _shrinkTime = 1;
    Action mClickWhiteAction, mClickAction;
    std::function<void(Object&)> mReadyAction;
};

/// Darkens everything but one control, and points a finger at it. PlayerGuideManager opens it.
class pkUIGuidePanel : public UIBase {
public:
    using UIBase::Init;
    void Init(GuideType type, Object& canvas, Object& target, Action onClick);
    void Removed() override;
    void ReTurnSelf();
    void Describe(Fields& fields) override;

private:
    void CreatFiger(Object& target);

    Handle<RectGuidanceController> RectGuidance;
    Handle<Object> CircleGuidance, TarCanvns;
};

}  // namespace wm
