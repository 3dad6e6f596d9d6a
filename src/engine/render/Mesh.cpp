/*
 * Builds triangle meshes, either whole from checked lists or quad by quad, and grows the bounds
 * with each vertex.
 */
#include "engine/render/Mesh.h"

#include <stdexcept>

namespace wm {

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices, std::vector<MorphOffset> morph)
    : mVertices(std::move(vertices)), mIndices(std::move(indices)), mMorph(std::move(morph)) {
    const auto hasVertex = [this](std::uint32_t index) { return index < mVertices.size(); };
    // Each triangle takes three indices, so 4 are refused, while an empty list passes.
    if (mIndices.size() % 3 != 0 || !std::ranges::all_of(mIndices, hasVertex))
        throw std::invalid_argument("the triangles do not match the vertices");
    if (!mMorph.empty() && mMorph.size() != mVertices.size())
        throw std::invalid_argument("the morph target does not match the vertices");
    for (const Vertex& vertex : mVertices) mBounds.Add(vertex.position);
}

void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    const auto base = std::uint32_t(mVertices.size());
    for (const Vertex* corner : {&a, &b, &c, &d}) {
        mVertices.push_back(*corner);
        mBounds.Add(corner->position);
    }
    // Both triangles share the edge from a to c. With 4 vertices already there, the indices are 4,
    // 5, 6 and 4, 6, 7.
    for (const std::uint32_t index : {0, 1, 2, 0, 2, 3}) mIndices.push_back(base + index);
    mStale = true;
}

void Mesh::Clear() {
    mVertices.clear();
    mIndices.clear();
    mMorph.clear();
    // Otherwise the old shape's extent would stay in the next one's bounds.
    mBounds = {};
    mStale = true;
}

}  // namespace wm
