#pragma once

#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"

namespace wm {

/// A small hop that draws the eye to a button, and shows its first child if that is named "Ga".
class UITweenSimpleShark : public Component {
public:
    void StartTweenAction();
    void EndTweenAction();

private:
    void Awake() override;
    void GetPos();

    Handle<Object> Ga;
    Tween mHop;
};

/// Pops its object in, when it starts and again on request.
class ScaleAnimation : public Component {
public:
    void StartAnimation();
    void Describe(Fields& fields) override;

private:
    void Start() override { StartAnimation(); }

    float startScaleX = 0, startScaleY = 0, endSclaeX = 1, endScaleY = 1;
    Tween scaleAnimationQueue;
};

}  // namespace wm
