#pragma once

#include "engine/scene/Component.h"

/// Components with which a template changes how its own objects are drawn.
namespace wm {

/// A pop-up's backdrop: clear where the blur shows instead, a dimmer on a device that cannot blur.
class ImgEffectBG : public Component {
private:
    void Awake() override;
};

/// Gives a graphic, or a mesh or particles, one of the shaders "Shader/Mobile-...".
class MaskRewrite : public Component {
public:
    enum class ThisType { UI, Particle };
    enum class ShaderState {
        UIMask,
        UIMaskCell,
        UIMaskCull,
        UIMaskText,
        PrefabsMask,
        MineAdditive,
        MineAlphaBlend,
        BetterGrayTexture,
        UIFireOver
    };
    void Describe(Fields& fields) override;

private:
    void Awake() override;

    ThisType type = ThisType::UI;
    ShaderState showState = ShaderState::UIMask;
    int mMaskValue = 0;
};

/// Shows a figure made of several pictures in its own colours, or dimmed.
class ImageForColor : public Component {
public:
    void ChangeState(bool show);
    void Describe(Fields& fields) override;

private:
    Handle<Object> target;
    Color BlackColor = Color::FromHex(0x7E7E7E), WhileColor = kWhite;
};

}  // namespace wm
