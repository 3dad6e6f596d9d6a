#pragma once

#include "engine/scene/Component.h"

namespace wm {

class Image;
struct Sprite;

/// Flies a few icons, one after another, to a point where they shrink and fade.
class UIRewardFlyPanel : public Component {
public:
    void Init(const Sprite* sprite, Vec3 target);
    void DoAnimation();
    void AnimateCoin(Image& icon, float delay);
    void Describe(Fields& fields) override;

private:
    std::vector<Handle<Image>> iconsArray;
    Vec3 targetPosition;
};

}  // namespace wm
