#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Mesh.h"

namespace wm {

struct ModelNode;
struct Scatter;

/// Draws a mesh in its object's pose, or many copies of it where its model scatters them.
class MeshRenderer : public Drawable {
public:
    /// The triangles and their bounds in the object's space, also for colliders. May be none.
    const std::shared_ptr<const Mesh>& GetMesh() const { return mMesh; }
    void SetMesh(std::shared_ptr<const Mesh> mesh);
    /// Takes over a model node's mesh, material and copies.
    void Show(const ModelNode& node);
    Bounds WorldBounds() const;

    /// From 0 (at rest) to 1 (the model's morphed shape): how a bow's limbs bend.
    float Morph() const { return mMorph; }
    void SetMorph(float weight);
    /// Lets a child, such as the tip that holds the string, move by `offset` as the weight goes to 1.
    void CarryWithMorph(Object& child, Vec3 offset) { mCarried.emplace_back(child, offset); }

    void Submit(RenderQueue& queue) const override;
    Bounds ShadowBounds() const override;
    void Describe(Fields& fields) override;

    bool castsShadow = true;

private:
    std::shared_ptr<const Mesh> mMesh;
    std::shared_ptr<const Scatter> mScatter;
    float mMorph = 0;
    std::vector<std::pair<Handle<Object>, Vec3>> mCarried;
};

}  // namespace wm
