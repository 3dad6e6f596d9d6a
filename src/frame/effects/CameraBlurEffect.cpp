/*
 * Blurs a picture by shrinking it and then running two blur passes in turn over the small copy,
 * each reading the result of the one before. The start and end calls keep a count of requests, and
 * at zero the source goes through untouched.
 */
#include "frame/effects/CameraBlurEffect.h"

#include "engine/render/RenderScene.h"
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
    // Without high quality, a picture half as large again and two rounds look nearly alike, for far less work.
    const bool isHigh = Shared<RenderScene>().IsHighQuality();
    const int shrink = DownSampleNum + (isHigh ? 0 : 1), rounds = isHigh ? BlurIterations : std::min(BlurIterations, 2);
    // A shrink of 2 turns 1080 by 1920 into 270 by 480, and a shrink of 3 into 135 by 240. The
    // floor of 1 keeps a tiny source from vanishing.
    const int width = std::max(source.Width() >> shrink, 1), height = std::max(source.Height() >> shrink, 1);
    const Texture* picture = &passes.Run(source, CurMaterial, kShrink, width, height);
    for (int i = 0; i < rounds; ++i) {
        // The spread is scaled down with the picture, and each round reaches 1 further: 3 at a
        // shrink of 2 becomes 0.75, so three rounds use 0.75, 1.75 and 2.75.
        CurMaterial.SetFloat("_DownSampleValue", std::ldexp(BlurSpreadSize, -shrink) + static_cast<float>(i));
        for (const Pass pass : {kBlurUp, kBlurAcross})
            picture = &passes.Run(*picture, CurMaterial, pass, width, height);
    }
    return *picture;
}

}  // namespace wm
