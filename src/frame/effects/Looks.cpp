/*
 * Restyles a template's own objects. Two of the components act once, in Awake: one colours a
 * backdrop by what the device supports, the other applies the shader and mask value described in
 * the template. The third recolours a whole tree each time ChangeState is called, from code or
 * through its registered action.
 */
#include "frame/effects/Looks.h"

#include "engine/render/Drawable.h"
#include "engine/ui/graphics/Graphic.h"
#include "frame/GameDataCenter.h"

namespace wm {
namespace {

constexpr Color kDimmer = kBlack.WithAlpha(0.6f);

// Indexed by ShaderState, so the names must keep the order of that enum: value 3, UIMaskText, has
// to find "UIMaskText" here.
const std::initializer_list<std::string_view> kShaderStates = {"UIMask",         "UIMaskCell",        "UIMaskCull",
                                                               "UIMaskText",     "PrefabsMask",       "MineAdditive",
                                                               "MineAlphaBlend", "BetterGrayTexture", "UIFireOver"};

}  // namespace

WINDMARK_COMPONENT(ImgEffectBG);
WINDMARK_COMPONENT(MaskRewrite);
WINDMARK_COMPONENT(ImageForColor);

void ImgEffectBG::Awake() {
    if (const auto state = GameDataCenter::Instance())
        Require<Graphic>().SetColor(state->SupportsImageEffects() ? kClear : kDimmer);
}

void MaskRewrite::Describe(Fields& fields) {
    fields.Enum("type", type, {"UI", "Particle"})
        .Enum("showState", showState, kShaderStates)
        .Value("mMaskValue", mMaskValue);
}

void MaskRewrite::Awake() {
    Material* material;
    if (type == ThisType::UI) {
        Graphic& graphic = Require<Graphic>();
        // The graphic gets a material of its own, so the shader and mask value set below do not
        // spill onto other graphics. The new material does not know the graphic's colour, hence
        // the copy.
        graphic.SetMaterial(std::make_shared<Material>());
        material = graphic.GetMaterial().get();
        material->SetColor("_Color", graphic.GetColor());
    } else {
        material = &Require<Drawable>().EditMaterial();
    }
    material->SetShader(std::string("Shader/Mobile-").append(kShaderStates.begin()[static_cast<int>(showState)]));
    material->SetInt("_MaskValue", mMaskValue);
}

void ImageForColor::Describe(Fields& fields) {
    fields.Ref("target", target).Value("BlackColor", BlackColor).Value("WhileColor", WhileColor);
    fields.Action("ChangeState", [this](int show) { ChangeState(show != 0); });
}

void ImageForColor::ChangeState(bool show) {
    const Color color = show ? WhileColor : BlackColor;
    // The colour is replaced, not blended, so a part with a tint of its own loses it at the first
    // call.
    for (Graphic* graphic : target->GetAllInChildren<Graphic>()) graphic->SetColor(color);
    for (Drawable* drawable : target->GetAllInChildren<Drawable>()) drawable->color = color;
}

}  // namespace wm
