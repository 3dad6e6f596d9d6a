#pragma once

#include "engine/render/Material.h"
#include "engine/render/effects/ImageEffect.h"
#include "engine/scene/Singleton.h"

namespace wm {

/// Blurs everything below the top canvases while any pop-up asks for it. Panels ask through UIBase::HoldBlur.
class CameraBlurEffect : public Singleton<CameraBlurEffect>, public ImageEffect {
public:
    void SetMohuStart() { ++mohu; }
    void SetMohuEnd() { --mohu; }
    int RequestCount() const { return mohu; }

    const Texture& ApplyEffect(const Texture& source, ImagePasses& passes) override;
    void Describe(Fields& fields) override;

private:
    Material CurMaterial{"Shader/Blur"};
    int DownSampleNum = 2;
    float BlurSpreadSize = 3;
    int BlurIterations = 3;
    int mohu = 0;
};

}  // namespace wm
