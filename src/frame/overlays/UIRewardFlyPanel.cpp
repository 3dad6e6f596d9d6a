/*
 * Sends a set of icons to one point. Init supplies the picture and the goal, so it has to come
 * before DoAnimation, which starts each icon 0.2 s after the one before.
 */
#include "frame/overlays/UIRewardFlyPanel.h"

#include "engine/ui/Widgets.h"

namespace wm {
namespace {

constexpr float kStagger = 0.2f, kMoveSeconds = 0.3f, kShrinkSeconds = 0.6f, kFadeSeconds = 0.8f;
constexpr float kEndScale = 0.6f;

}  // namespace

WINDMARK_COMPONENT(UIRewardFlyPanel);

void UIRewardFlyPanel::Describe(Fields& fields) {
    fields.Ref("iconsArray", iconsArray);
}

void UIRewardFlyPanel::Init(const Sprite* sprite, Vec3 target) {
    for (Image* icon : iconsArray) icon->SetSprite(sprite);
    targetPosition = target;
}

void UIRewardFlyPanel::DoAnimation() {
    for (std::size_t i = 0; i < iconsArray.size(); ++i) AnimateCoin(*iconsArray[i], static_cast<float>(i) * kStagger);
}

// The tweens start together and end apart: move at 0.3 s, shrink at 0.6 s, fade at 0.8 s. The
// third icon, delayed by 0.4 s, is gone at 1.2 s.
void UIRewardFlyPanel::AnimateCoin(Image& icon, float delay) {
    Tweens::Move(icon.GetObject(), targetPosition, kMoveSeconds).Delay(delay);
    Tweens::Scale(icon.GetObject(), kEndScale, kShrinkSeconds).Delay(delay);
    Tweens::Tint(icon, kWhite.WithAlpha(0), kFadeSeconds).Delay(delay);
}

}  // namespace wm
