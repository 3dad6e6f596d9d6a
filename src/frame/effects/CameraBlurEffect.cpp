#include "frame/effects/CameraBlurEffect.h"

#include "engine/render/Texture.h"

namespace wm {
namespace {

enum Pass { kShrink, kBlurUp, kBlurAcross };

}  // namespace

WINDMARK_COMPONENT(CameraBlurEffect);

void CameraBlurEffect::Describe(Fields& fields) {
    fields.Property<std::string>("CurShader", [this](std::string shader) { CurMaterial.SetShader(std::move(shader)); });
    fields.Value("DownSampleNum", DownSampleNum)
        .Value("BlurSpreadSize", BlurSpreadSize)
        .Value("BlurIterations", BlurIterations);
}

const Texture& CameraBlurEffect::ApplyEffect(const Texture& source, ImagePasses& passes) {
    if (mohu == 0) return source;  // NOLINT(bugprone-return-const-ref-from-parameter): the frame owns it
    const int width = std::max(source.Width() >> DownSampleNum, 1),
              height = std::max(source.Height() >> DownSampleNum, 1);
    const Texture* picture = &passes.Run(source, CurMaterial, kShrink, width, height);
    for (int i = 0; i < BlurIterations; ++i) {
        CurMaterial.SetFloat("_DownSampleValue", std::ldexp(BlurSpreadSize, -DownSampleNum) + static_cast<float>(i));
        for (const Pass pass : {kBlurUp, kBlurAcross})
            picture = &passes.Run(*picture, CurMaterial, pass, width, height);
    }
    return *picture;
}

}  // namespace wm
