/*
 * Plays two small tweens on buttons. The hop is started through a short delayed call and stopped
 * by EndTweenAction, which also covers a hop that has not begun. The pop sets the start scale and
 * grows to the end scale, and can be restarted at any time. Each component keeps its running tween
 * so that the next call can finish or kill it.
 */
#include "widgets/buttons/ButtonMotions.h"

namespace wm {
namespace {

constexpr float kHopDelay = 0.1f, kHopHeight = 20, kHopSeconds = 0.08f;
constexpr float kPopSeconds = 0.35f;

}  // namespace

WINDMARK_COMPONENT(UITweenSimpleShark);
WINDMARK_COMPONENT(ScaleAnimation);

void UITweenSimpleShark::Awake() {
    // Only the first child is considered. Without a match the handle stays empty, which both users
    // check.
    if (GetObject().ChildCount() > 0 && GetObject().Child(0).Name() == "Ga") Ga = GetObject().Child(0);
}

void UITweenSimpleShark::StartTweenAction() {
    Invoke("GetPos", kHopDelay, [this] { GetPos(); });
}

void UITweenSimpleShark::GetPos() {
    // A hop that is under way lands first, or the button would creep upwards.
    mHop.Complete();
    if (Ga) Ga->SetActive(true);
    mHop = Tweens::MoveAnchoredY(GetObject(), kHopHeight, kHopSeconds).Relative().From();
}

void UITweenSimpleShark::EndTweenAction() {
    if (Ga) Ga->SetActive(false);
    // Completed, not killed, so that the button ends at its resting height.
    mHop.Complete();
    // Drops a hop still waiting out its 0.1 second delay, which would otherwise show the child
    // again.
    CancelInvoke();
}

void ScaleAnimation::Describe(Fields& fields) {
    fields.Value("startScaleX", startScaleX)
        .Value("startScaleY", startScaleY)
        .Value("endSclaeX", endSclaeX)
        .Value("endScaleY", endScaleY);
}

void ScaleAnimation::StartAnimation() {
    // Two tweens would otherwise write the same scale when a restart comes within 0.35 seconds.
    scaleAnimationQueue.Kill();
    GetObject().SetLocalScale({startScaleX, startScaleY, 0});
    scaleAnimationQueue = Tweens::Scale(GetObject(), {endSclaeX, endScaleY, 0}, kPopSeconds);
}

}  // namespace wm
