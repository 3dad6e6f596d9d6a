/*
 * Keeps a drawable's material, and its place in the scene's list while it is enabled. EditMaterial
 * swaps a shared material for a private copy, and SetMaterial gives up that claim so that the next
 * edit copies again.
 */
#include "engine/render/Drawable.h"

#include "engine/render/MaterialFields.h"
#include "engine/render/RenderScene.h"
#include "engine/render/frame/RenderQueue.h"

namespace wm {

void Drawable::Describe(Fields& fields) {
    fields.Value("color", color).Value("sortingOrder", sortingOrder);
    DescribeMaterial(fields, [this]() -> Material& { return EditMaterial(); });
}

void Drawable::SetMaterial(std::shared_ptr<const Material> material) {
    mMaterial = std::move(material);
    mOwnMaterial = nullptr;
}

// A later call may replace the copy if someone else holds it by then, so fetch the reference anew
// for each edit instead of keeping it.
Material& Drawable::EditMaterial() {
    // Whoever has kept the material to give it back later must find it unchanged.
    if (!mOwnMaterial || mMaterial.use_count() > 1) {
        auto copy = mMaterial ? std::make_shared<Material>(*mMaterial) : std::make_shared<Material>("Shader/Lit");
        mOwnMaterial = copy.get();
        mMaterial = std::move(copy);
    }
    return *mOwnMaterial;
}

DrawStyle Drawable::Style() const {
    const bool blended = color.a < 1 || mMaterial->HasKeyword("TRANSPARENT") || mMaterial->HasKeyword("ADDITIVE");
    return {.material = mMaterial.get(), .sortingOrder = sortingOrder, .blended = blended};
}

void Drawable::OnEnable() {
    Shared<RenderScene>().mDrawables.push_back(this);
}

void Drawable::OnDisable() {
    std::erase(Shared<RenderScene>().mDrawables, this);
}

}  // namespace wm
