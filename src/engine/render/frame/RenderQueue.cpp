/*
 * Collects the draws of one view and sorts them into batches. After Begin(), AddMesh() and
 * AddQuad() append draws; Finish() then brings like solids together, merges neighbours into
 * instanced draws and puts solids first, nearest in front, with the blended ones after them from
 * far to near. A draw's firstInstance tells the order of adding until the merge, and from then on
 * points into mOrderedInstances.
 */
#include "engine/render/frame/RenderQueue.h"

#include <tuple>

namespace wm {
namespace {

constexpr std::uint32_t kQuadIndices = 6;

/// Solid draws with the same key can be one draw call.
auto BatchKey(const MeshDraw& draw) {
    // Runs of quads share one mesh, so firstIndex keeps them from being taken for instances of
    // each other.
    return std::tuple(std::uintptr_t(draw.style.material), std::uintptr_t(draw.mesh), draw.style.morph, draw.mirrored,
                      draw.firstIndex);
}

/// Ties go by the order of adding, so that two runs draw alike.
bool NearFirst(const MeshDraw& a, const MeshDraw& b) {
    return std::tie(a.style.sortingOrder, a.distance, a.firstInstance) <
           std::tie(b.style.sortingOrder, b.distance, b.firstInstance);
}

bool GatherOrder(const MeshDraw& a, const MeshDraw& b) {
    if (a.style.blended != b.style.blended) return b.style.blended;
    // The distances are swapped, so that the farthest comes first, as blending needs.
    if (a.style.blended)
        return std::tie(a.style.sortingOrder, b.distance, a.firstInstance) <
               std::tie(b.style.sortingOrder, a.distance, b.firstInstance);
    return BatchKey(a) != BatchKey(b) ? BatchKey(a) < BatchKey(b) : NearFirst(a, b);
}

}  // namespace

void RenderQueue::Begin(const Viewpoint& viewpoint, const Rect& window) {
    mViewpoint = viewpoint;
    const Mat4 rows = glm::transpose(viewpoint.worldToClip);
    // A point is inside when its clip x is at least w * min.x, and likewise for the other sides;
    // combining rows turns that into a plane in the world. With min.x at -1 the first plane says x
    // + w >= 0. The last two are the near and far planes.
    mPlanes = {rows[0] - rows[3] * window.min.x,
               rows[3] * window.max.x - rows[0],
               rows[1] - rows[3] * window.min.y,
               rows[3] * window.max.y - rows[1],
               rows[3] + rows[2],
               rows[3] - rows[2]};
    mExtent = {};
    mQuads.Clear();
    mAdded.clear();
    mAddedInstances.clear();
}

bool RenderQueue::Sees(const Bounds& worldBounds) const {
    const Vec3 center = worldBounds.Center(), half = worldBounds.Size() * 0.5f;
    // The half size projected on a plane's normal is how far the box reaches inwards, so a box
    // fails only when it lies wholly behind one plane. Bounds without any size count as unseen.
    return half != Vec3() && std::ranges::all_of(mPlanes, [&](const Vec4& plane) {
               return glm::dot(Vec3(plane), center) + glm::dot(glm::abs(Vec3(plane)), half) + plane.w >= 0;
           });
}

void RenderQueue::AddMesh(const Mesh& mesh, const DrawStyle& style, const Mat4& localToWorld, Color tint) {
    const Bounds bounds = mesh.LocalBounds().Transformed(localToWorld);
    // A morphed mesh may reach outside the bounds of its shape at rest.
    if (style.morph == 0 && !Sees(bounds)) return;
    mExtent.Add(bounds);
    // The far side counts for solids, so that the ground is drawn after what stands on it and hides it.
    const float reach = style.blended ? 0 : glm::length(bounds.Size()) / 2;
    Add({.mesh = &mesh,
         .style = style,
         .mirrored = glm::determinant(glm::mat3(localToWorld)) < 0,
         .indexCount = std::uint32_t(mesh.Indices().size()),
         .distance = glm::dot(bounds.Center() - mViewpoint.position, mViewpoint.forward) + reach},
        localToWorld, tint);
}

void RenderQueue::AddQuad(const DrawStyle& style, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    // Quads added in a row with one style extend the last draw, as their indices follow each
    // other; a mesh in between starts a new run. The run is sorted by the distance of its first
    // corner alone.
    if (mAdded.empty() || mAdded.back().mesh != &mQuads || mAdded.back().style != style)
        Add({.mesh = &mQuads,
             .style = style,
             .firstIndex = std::uint32_t(mQuads.Indices().size()),
             .distance = glm::dot(a.position - mViewpoint.position, mViewpoint.forward)},
            Mat4(1), kWhite);
    const Vec3 facing = glm::cross(c.position - a.position, d.position - b.position);
    // The cross product of the diagonals is the quad's normal. When it points away from the viewer
    // the corners are reversed, so callers may give them either way round.
    if (glm::dot(facing, mViewpoint.TowardsViewer(a.position)) >= 0)
        mQuads.AddQuad(a, b, c, d);
    else
        mQuads.AddQuad(d, c, b, a);
    mAdded.back().indexCount += kQuadIndices;
}

void RenderQueue::Add(MeshDraw draw, const Mat4& localToWorld, Color tint) {
    const Mat4 rows = glm::transpose(localToWorld);
    draw.firstInstance = mAddedInstances.size();
    mAdded.push_back(draw);
    mAddedInstances.push_back({{rows[0], rows[1], rows[2]}, tint});
}

void RenderQueue::Finish() {
    mExtent.Add(mQuads.LocalBounds());
    std::ranges::sort(mAdded, GatherOrder);
    MergeInstances();
    mSolidCount = std::ranges::count_if(mDraws, [](const MeshDraw& draw) { return !draw.style.blended; });
    // The solids already stand before the blended draws, so their count marks the span to sort.
    // Near ones go first to let the depth test reject what they hide.
    std::ranges::sort(std::span(mDraws).first(mSolidCount), NearFirst);
}

void RenderQueue::MergeInstances() {
    mDraws.clear();
    mOrderedInstances.clear();
    for (const MeshDraw& draw : mAdded) {
        // Only neighbours merge, so blended draws keep their order: A, B, A stays three draws,
        // while solids arrive as A, A, B and become two. A batch of solids keeps the distance of
        // its first draw.
        if (!mDraws.empty() && mDraws.back().style == draw.style && BatchKey(mDraws.back()) == BatchKey(draw)) {
            ++mDraws.back().instanceCount;
        } else {
            mDraws.push_back(draw);
            mDraws.back().firstInstance = mOrderedInstances.size();
        }
        mOrderedInstances.push_back(mAddedInstances[draw.firstInstance]);
    }
}

}  // namespace wm
