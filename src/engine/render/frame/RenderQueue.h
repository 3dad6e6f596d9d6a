#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/Mesh.h"

namespace wm {

class Material;

/// Where a picture is taken from.
struct Viewpoint {
    Mat4 worldToClip;
    Vec3 position;
    Vec3 right = kRight, up = kUp, forward = kForward;
    bool perspective = true;

    /// The unit direction from a point towards the viewer.
    Vec3 TowardsViewer(Vec3 point) const { return perspective ? glm::normalize(position - point) : -forward; }
};

/// One copy of a mesh as the shaders read it: the rows of its matrix, and its tint.
struct Instance {
    std::array<Vec4, 3> rows;
    Color tint;
};

/// What a drawable asks for when it adds something to the queue.
struct DrawStyle {
    const Material* material = nullptr;
    int sortingOrder = 0;
    float morph = 0;
    /// Blended shapes are drawn after the solid ones, from far to near, and hide nothing.
    bool blended = false;

    bool operator==(const DrawStyle&) const = default;
};

/// One draw call.
struct MeshDraw {
    const Mesh* mesh = nullptr;
    DrawStyle style;
    bool mirrored = false;
    std::uint32_t firstIndex = 0, indexCount = 0;
    std::uint32_t firstInstance = 0, instanceCount = 1;
    float distance = 0;
};

/// Gathers what one viewpoint sees: it drops what is out of sight, orders the rest and turns equal meshes into
/// instances of one draw call. It keeps its memory from frame to frame.
class RenderQueue {
public:
    /// Starts afresh, and keeps only what touches `window`, a part of clip space.
    void Begin(const Viewpoint& viewpoint, const Rect& window = {{-1, -1}, {1, 1}});
    const Viewpoint& View() const { return mViewpoint; }
    bool Sees(const Bounds& worldBounds) const;

    void AddMesh(const Mesh& mesh, const DrawStyle& style, const Mat4& localToWorld, Color tint = kWhite);
    /// A quad in world space, seen from both sides. Quads that follow each other in one style stay in that order.
    void AddQuad(const DrawStyle& style, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);

    /// Orders and merges; call it before reading the results.
    void Finish();
    std::span<const MeshDraw> Solid() const { return std::span(mDraws).first(mSolidCount); }
    std::span<const MeshDraw> Blended() const { return std::span(mDraws).subspan(mSolidCount); }
    std::span<const Instance> Instances() const { return mOrderedInstances; }
    /// The box around all that was added.
    const Bounds& Extent() const { return mExtent; }

private:
    void Add(MeshDraw draw, const Mat4& localToWorld, Color tint);
    void MergeInstances();

    Viewpoint mViewpoint;
    std::array<Vec4, 6> mPlanes;
    Bounds mExtent;
    Mesh mQuads;
    std::vector<MeshDraw> mAdded, mDraws;
    std::vector<Instance> mAddedInstances, mOrderedInstances;
    std::size_t mSolidCount = 0;
};

}  // namespace wm
