/*
 * Dims the screen around one control and waits for a single tap. pkUIGuidePanel starts
 * RectGuidanceController, which narrows the hole over _shrinkTime and only then arms
 * GuidanceEventPenetrate and has the finger added. A tap on the target runs the given action or
 * the target's own click, and a tap elsewhere ends the guide. Both then run the close action,
 * which the panel hands down through the two components.
 */
#include "battle_ui/guide/pkUIGuidePanel.h"

#include "battle_ui/guide/pkUIFigerTap.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Widgets.h"
#include "engine/ui/pointer/Pointers.h"
#include "frame/panels/NewUIManager.h"
#include "progress/daily/ForcedPopupManager.h"

namespace wm {

WINDMARK_COMPONENT(GuidanceEventPenetrate);
WINDMARK_COMPONENT(RectGuidanceController);
WINDMARK_COMPONENT(pkUIGuidePanel);

void GuidanceEventPenetrate::Init(Handle<Object> target, Action close, Action click) {
    _targetImage = target;
    mClickWhiteAction = std::move(close);
    mClickAction = std::move(click);
    IsReady = true;
}

void GuidanceEventPenetrate::OnPointerClick(const PointerEvent& event) {
    // One Init allows one click; later ones, and those made before the hole has closed, are
    // dropped here.
    if (!std::exchange(IsReady, false)) return;
    if (!IsOnTarget(event.position)) {
        PlayerGuideManager::GuideEnd();
        Log::Info("用户尝试取消引导  非法点击第1次");
    } else if (mClickAction) {
        RunOnce(mClickAction);
    } else {
        Pointers::SendClick(*_targetImage, event);
    }
    RunOnce(mClickWhiteAction);
}

bool GuidanceEventPenetrate::IsOnTarget(Vec2 screen) const {
    // The overlay itself takes the tap, so everything hit at the point is searched, not the
    // topmost object alone. A target that is gone counts as a miss, which ends the guide.
    return _targetImage && std::ranges::any_of(Shared<Interface>().AllHitsAt(screen),
                                               [this](const Object* hit) { return hit->IsWithin(*_targetImage); });
}

void RectGuidanceController::Init(Object& target, Action close, std::function<void(Object&)> ready, Action click) {
    mTarget = &target;
    mClickWhiteAction = std::move(close);
    mReadyAction = std::move(ready);
    mClickAction = std::move(click);
    ShowHole(0);
    Tweens::Value(*this, 0.f, 1.f, _shrinkTime, [this](float closed) { ShowHole(closed); }).OnComplete([this] {
        GuideReady();
    });
}

void RectGuidanceController::OnDisable() {
    Tweens::Kill(*this);
}

/// The target is measured anew each time, since it may still be moving into its place.
void RectGuidanceController::ShowHole(float closed) {
    if (!mTarget) return;
    const Rect onScreen = mTarget->WorldRect();
    const Rect hole{WorldToCanvasPos(onScreen.min), WorldToCanvasPos(onScreen.max)};
    // The hole is centred on the target, so its half size must reach the farther edge. On a 1080
    // by 1920 image with the target's centre at (200, -300) that is (740, 1260); for a target of
    // 100 by 80 it passes (395, 650) halfway and ends at (50, 40).
    const Vec2 wideOpen = GetObject().Size() / 2.f + glm::abs(hole.Center());
    const Vec2 halfSize = glm::mix(wideOpen, hole.Size() / 2.f, closed);

    Material& material = *Require<Image>().GetMaterial();
    material.SetVector("_Center", {hole.Center(), 0, 0});
    material.SetFloat("_SliderX", halfSize.x);
    material.SetFloat("_SliderY", halfSize.y);
}

void RectGuidanceController::GuideReady() {
    // The target may have gone while the hole shrank. Closing then keeps the overlay from staying
    // up with nothing to tap.
    if (!mTarget) return RunOnce(mClickWhiteAction);
    if (auto* taps = Get<GuidanceEventPenetrate>()) taps->Init(mTarget, mClickWhiteAction, mClickAction);
    if (mReadyAction) mReadyAction(*mTarget);
}

void pkUIGuidePanel::Describe(Fields& fields) {
    fields.Ref("RectGuidance", RectGuidance).Ref("CircleGuidance", CircleGuidance);
}

void pkUIGuidePanel::Init(GuideType type, Object& canvas, Object& target, Action onClick) {
    TarCanvns = &canvas;
    CircleGuidance->SetActive(type == GuideType::Circle);
    RectGuidance->SetActive(type == GuideType::Rect);
    if (type != GuideType::Rect) return;
    RectGuidance->Init(
        target, WhileOpen([this] { ReTurnSelf(); }), [this](Object& pointedAt) { CreatFiger(pointedAt); },
        std::move(onClick));
}

void pkUIGuidePanel::ReTurnSelf() {
    RemoveSelfUI();
}

/// Here, since the target's own press may close the page and the overlay with it.
void pkUIGuidePanel::Removed() {
    ForcedPopupManager::TempClose() = false;
}

void pkUIGuidePanel::CreatFiger(Object& target) {
    // The finger is handed over in a callback, so the target is held by a handle and checked again
    // there.
    NewUIManager::Instance()->AddUI("pkUIFigerTap", GetObject(), &GetObject(), UiType::Cell,
                                    [this, target = Handle(&target)](pkUIFigerTap& finger) {
                                        using Finger = pkUIFigerTap;
                                        if (!target) return;
                                        finger.Init(Finger::AniType::Vertical, *target, Finger::TextShowType::Bottom,
                                                    "Tap", *TarCanvns, Finger::FigerTower::Up);
                                    });
}

}  // namespace wm
