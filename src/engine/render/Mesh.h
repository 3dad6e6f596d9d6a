#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Bounds.h"
#include "engine/render/GpuLink.h"

namespace wm {

struct Vertex {
    Vec3 position;
    Vec3 normal = -kForward;
    Vec2 uv;
    glm::u8vec4 color{255};
    /// How much the vertex sways in the wind, and how glossy, glowing and metallic it is.
    glm::u8vec4 surface{0};
};

/// How far a vertex has moved at a morph weight of 1.
struct MorphOffset {
    Vec3 position, normal;
};

inline glm::u8vec4 ToBytes(Vec4 parts) {
    return glm::clamp(parts, 0.f, 1.f) * 255.f + 0.5f;
}

/// Triangles in memory, clockwise from outside. They reach the graphics device when they are first drawn.
class Mesh {
public:
    Mesh() = default;
    /// Throws when an index has no vertex, or the morph has another length than the vertices.
    Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices, std::vector<MorphOffset> morph = {});

    std::span<const Vertex> Vertices() const { return mVertices; }
    std::span<const std::uint32_t> Indices() const { return mIndices; }
    std::span<const MorphOffset> Morph() const { return mMorph; }
    /// Of the shape at rest.
    const Bounds& LocalBounds() const { return mBounds; }

    /// For geometry that is made anew every frame; the memory is kept. The corners go round the quad.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    void Clear();

private:
    friend class Device;

    std::vector<Vertex> mVertices;
    std::vector<std::uint32_t> mIndices;
    std::vector<MorphOffset> mMorph;
    Bounds mBounds;
    mutable bool mStale = true;
    GpuLink mGpu;
};

}  // namespace wm
