/*
 * Chooses the material that a graphic is painted with, and passes it to the subclass's Draw in a
 * copy of the pen, so the caller's pen stays as it was.
 */
#include "engine/ui/graphics/Graphic.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/ui/Interface.h"
#include "engine/ui/graphics/Pen.h"

namespace wm {
namespace {

std::shared_ptr<Material> MaterialOf(std::string_view shader) {
    // A missing shader throws as soon as it is named, not at the first paint.
    if (!GetResources().Locate(fmt::format("{}.glsl", shader))) {
        throw std::runtime_error(fmt::format("there is no shader \"{}\"", shader));
    }
    return std::make_shared<Material>(std::string(shader));
}

}  // namespace

void Graphic::Describe(Fields& fields) {
    fields.Value("color", mColor)
        .Value("alpha", mColor.a)
        .Value("grey", mGrey)
        .Value("additive", mAdditive)
        .Value("taps", mCatchesTaps)
        .Custom("shader", [this](std::string_view shader) { mMaterial = MaterialOf(shader); });
}

void Graphic::Paint(const Pen& inherited) {
    if (mColor.a <= 0) return;
    Pen pen = inherited;
    // The last one that applies wins: the graphic's own material, then additive, then grey. With
    // none of them the inherited material stays.
    if (mGrey) pen.material = &Shared<Interface>().GreyMaterial();
    if (mAdditive) pen.material = &Shared<Interface>().AdditiveMaterial();
    if (mMaterial) pen.material = mMaterial.get();
    Draw(pen);
}

}  // namespace wm
