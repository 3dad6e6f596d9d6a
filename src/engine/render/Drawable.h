#pragma once

#include <memory>

#include "engine/render/Bounds.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace wm {

class RenderQueue;
struct DrawStyle;

/// Something that the cameras whose mask holds its layer see, or that a canvas shows: a mesh, particles, a line.
class Drawable : public Component {
public:
    /// Materials are shared, and equal meshes with the same one are drawn together.
    const std::shared_ptr<const Material>& GetMaterial() const { return mMaterial; }
    /// None draws nothing.
    void SetMaterial(std::shared_ptr<const Material> material);
    /// A material of this drawable's own, copied from the shared one at first.
    Material& EditMaterial();

    virtual void Submit(RenderQueue& queue) const = 0;
    /// The world's box around what casts a shadow; empty when nothing does.
    virtual Bounds ShadowBounds() const { return {}; }
    void Describe(Fields& fields) override;

    /// Multiplies its colours. With an alpha below 1 it is blended.
    Color color;
    /// Among blended things, and in a canvas, the higher is drawn later.
    int sortingOrder = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Needs a material.
    DrawStyle Style() const;

private:
    std::shared_ptr<const Material> mMaterial;
    /// The same as mMaterial while that is this drawable's own.
    Material* mOwnMaterial = nullptr;
};

}  // namespace wm
