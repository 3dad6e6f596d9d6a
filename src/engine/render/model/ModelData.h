#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace wm {

/// The places at which one mesh is drawn many times, in its object's space.
struct Scatter {
    struct Copy {
        Mat4 pose;
        Color tint;
    };

    std::vector<Copy> copies;
    Bounds bounds;
};

struct ModelNode {
    std::string name;
    Vec3 position;
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    /// How far the morph of its parent's mesh moves it.
    Vec3 morphOffset;
    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<const Material> material;
    std::shared_ptr<const Scatter> scatter;
    bool castsShadow = true;
    std::vector<ModelNode> children;
};

/// A glTF file, turned into the game's left-handed space. It is loaded once and shared.
struct ModelData {
    /// Takes a resource path such as "Models/RingTarget". Throws when the file is missing or damaged.
    static std::shared_ptr<const ModelData> Load(std::string_view path);
    /// The first node with a mesh in "Models/Chips", or the one named in "Models/Chips#Shard". Throws when there is
    /// none.
    static std::shared_ptr<const ModelNode> LoadMeshNode(std::string_view reference);

    std::vector<ModelNode> nodes;
};

}  // namespace wm
