/*
 * Builds a tree of child objects from a model's nodes, parents before children. Describe only
 * loads the data and notes colour and shadow, while Load also assembles at once. Both ways end in
 * Build, which calls itself for each node's children.
 */
#include "engine/render/Model.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/model/ModelData.h"

namespace wm {
namespace {

void Build(const std::vector<ModelNode>& nodes, Object& parent, Color color, bool castsShadow) {
    for (const ModelNode& node : nodes) {
        Object& object = parent.AddChild(node.name);
        object.SetLocalPosition(node.position);
        object.SetLocalRotation(node.rotation);
        object.SetLocalScale(node.scale);
        if (node.mesh) {
            auto& renderer = object.Add<MeshRenderer>();
            renderer.Show(node);
            renderer.color = color;
            // Comes after Show, which applies the node's own flag: both the node and the model
            // must allow a shadow.
            renderer.castsShadow &= castsShadow;
        }
        // The parent's renderer was added before this call went down to its children, so it is
        // found here.
        if (auto* carrier = parent.Get<MeshRenderer>(); carrier && node.morphOffset != Vec3())
            carrier->CarryWithMorph(object, node.morphOffset);
        Build(node.children, object, color, castsShadow);
    }
}

}  // namespace

WINDMARK_COMPONENT(Model);

void Model::Describe(Fields& fields) {
    fields.Custom("src", [this](std::string_view path) { mData = ModelData::Load(path); });
    fields.Value("color", mColor).Value("shadow", mCastsShadow);
}

void Model::Load(std::string_view path) {
    mData = ModelData::Load(path);
    Assemble();
}

void Model::Assemble() {
    if (mData) Build(mData->nodes, GetObject(), mColor, mCastsShadow);
}

}  // namespace wm
