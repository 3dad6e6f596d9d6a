/*
 * Hands a mesh to the render queue, once or for each scattered copy, with the current style, morph
 * weight and colour. The mesh comes from SetMesh or from a model node through Show, and the bounds
 * follow the same choice between one and many.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/frame/RenderQueue.h"
#include "engine/render/model/ModelData.h"

namespace wm {

WINDMARK_COMPONENT(MeshRenderer);

void MeshRenderer::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Custom("mesh", [this](std::string_view reference) { Show(*ModelData::LoadMeshNode(reference)); });
    fields.Property<float>("morph", [this](float weight) { SetMorph(weight); }).Value("shadow", castsShadow);
}

void MeshRenderer::SetMesh(std::shared_ptr<const Mesh> mesh) {
    mMesh = std::move(mesh);
    // Otherwise the new mesh would be repeated at the old node's copies.
    mScatter = nullptr;
    if (!GetMaterial()) EditMaterial();
}

void MeshRenderer::Show(const ModelNode& node) {
    mMesh = node.mesh;
    mScatter = node.scatter;
    // A node can turn the shadow off but never on again.
    castsShadow &= node.castsShadow;
    SetMaterial(node.material);
}

void MeshRenderer::SetMorph(float weight) {
    // Children move by the change alone, which keeps whatever else has moved them: from 0.25 to 1
    // adds 0.75 of the offset.
    const float change = weight - std::exchange(mMorph, weight);
    for (const auto& [child, offset] : mCarried)
        if (child) child->SetLocalPosition(child->LocalPosition() + offset * change);
}

Bounds MeshRenderer::WorldBounds() const {
    if (!mMesh) return {};
    return (mScatter ? mScatter->bounds : mMesh->LocalBounds()).Transformed(GetObject().WorldMatrix());
}

Bounds MeshRenderer::ShadowBounds() const {
    return castsShadow && GetMaterial() && !Style().blended ? WorldBounds() : Bounds();
}

void MeshRenderer::Submit(RenderQueue& queue) const {
    if (!mMesh || !GetMaterial() || color.a <= 0) return;
    DrawStyle style = Style();
    style.morph = mMorph;
    const Mat4& pose = GetObject().WorldMatrix();
    if (!mScatter) return queue.AddMesh(*mMesh, style, pose, color);
    // One test of the shared bounds spares going through the copies when none can be seen.
    if (!queue.Sees(WorldBounds())) return;
    for (const Scatter::Copy& copy : mScatter->copies)
        queue.AddMesh(*mMesh, style, pose * copy.pose, color * copy.tint);
}

}  // namespace wm
