/*
 * Answers rays and swept boxes against triangles in a Bullet search tree. A ray is brought into
 * the mesh's space, where Bullet finds the nearest triangle. For a sweep the tree only picks
 * candidates; SweepCollector moves each into the world, has SweepTriangle time the contact and
 * merges the spans. The tree is built in the constructor and queries leave it as it is.
 */
#include "engine/physics/CollisionMesh.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <array>

#include "engine/physics/BulletMath.h"

namespace wm {
namespace {

using Triangle = std::array<Vec3, 3>;

/// Surfaces this near count as touching, so that a mover which stops exactly on one is not lost to rounding.
constexpr float kContactSkin = 1e-4f;

Vec3 Apply(const Mat4& pose, Vec3 point) {
    return Vec3(pose * Vec4(point, 1));
}

/// Narrows `span` to the time in which the shadows of box and triangle on `axis` overlap; false if there is none.
bool NarrowAlong(Vec3 axis, const SweptBox& box, const Triangle& triangle, ContactSpan& span) {
    const float length = glm::length(axis);
    // Parallel edges have a cross product of zero, which is no direction; the other axes decide.
    if (length < 1e-12f) return true;
    axis /= length;

    // A row vector times the matrix gives its dot product with each half axis. The sum of their
    // sizes is how far the box reaches along the axis.
    const Vec3 reaches = glm::abs(axis * box.halfAxes);
    const float radius = reaches.x + reaches.y + reaches.z + kContactSkin;
    const auto along = [&](Vec3 corner) { return glm::dot(axis, corner - box.start); };
    const auto [lowest, highest] = std::minmax({along(triangle[0]), along(triangle[1]), along(triangle[2])});
    const float speed = glm::dot(axis, box.travel);
    // Without motion along this axis the shadows overlap for the whole sweep or not at all.
    if (speed == 0) return lowest <= radius && highest >= -radius;

    // With a flat triangle at 5, radius 1 and speed 10, contact lasts from 0.4 to 0.6. A negative
    // speed swaps the two times, which minmax puts in order.
    const auto [enter, exit] = std::minmax({(lowest - radius) / speed, (highest + radius) / speed});
    span = {std::max(span.enter, enter), std::min(span.exit, exit)};
    return span.enter <= span.exit;
}

/// The separating-axis test over time. Bullet's own sweep iterates to a tolerance, too coarse to tell which of two
/// faces a millimetre apart is met first.
std::optional<ContactSpan> SweepTriangle(const SweptBox& box, const Triangle& triangle) {
    const Triangle edges{triangle[1] - triangle[0], triangle[2] - triangle[1], triangle[0] - triangle[2]};
    ContactSpan span;
    // Thirteen axes in all: the triangle's normal, three face normals of the box, and nine crosses
    // of a half axis with an edge. A gap on one of them rules out contact.
    if (!NarrowAlong(glm::cross(edges[0], edges[1]), box, triangle, span)) return {};
    for (int i = 0; i < 3; ++i) {
        if (!NarrowAlong(glm::cross(box.halfAxes[i], box.halfAxes[(i + 1) % 3]), box, triangle, span)) return {};
        for (const Vec3& edge : edges) {
            if (!NarrowAlong(glm::cross(box.halfAxes[i], edge), box, triangle, span)) return {};
        }
    }
    return span;
}

struct SweepCollector final : btTriangleCallback {
    SweepCollector(const Mat4& meshPose, const SweptBox& swept) : pose(meshPose), box(swept) {}

    void processTriangle(btVector3* corners, int, int) override {
        const auto corner = [&](int i) { return Apply(pose, FromBullet(corners[i])); };
        const auto span = SweepTriangle(box, {corner(0), corner(1), corner(2)});
        if (!span) return;
        // The merged span runs from the first touch to the last and covers gaps: 0.2 to 0.3 and
        // 0.6 to 0.7 give 0.2 to 0.7.
        contact =
            contact ? ContactSpan{std::min(contact->enter, span->enter), std::max(contact->exit, span->exit)} : span;
    }

    const Mat4& pose;
    const SweptBox& box;
    std::optional<ContactSpan> contact;
};

struct NearestTriangle final : btTriangleRaycastCallback {
    using btTriangleRaycastCallback::btTriangleRaycastCallback;

    // Bullet takes the returned fraction as the ray's new end, so only nearer triangles report
    // after this and the last normal stored is the nearest one's.
    btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int, int) override {
        normal = FromBullet(hitNormal);
        return fraction;
    }

    std::optional<Vec3> normal;
};

}  // namespace

// The determinant is the factor by which the pose scales volume. A cube scaled to 1e-3 a side
// still has 1e-9 and can be hit.
bool IsFlattened(const Mat4& pose) {
    return std::abs(glm::determinant(glm::mat3(pose))) < 1e-15f;
}

// The shape points to the triangles, so they are declared first and outlive it. It is optional
// because it can be built only once they are filled in.
struct CollisionMesh::Tree {
    btTriangleMesh triangles;
    std::optional<btBvhTriangleMeshShape> shape;
};

CollisionMesh::CollisionMesh(std::span<const Vec3> positions, std::span<const std::uint32_t> indices)
    : mTree(std::make_unique<Tree>()) {
    const auto corner = [&](std::size_t i) { return ToBullet(positions[indices[i]]); };
    // Indices left over after the last full triangle are ignored.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        mTree->triangles.addTriangle(corner(i), corner(i + 1), corner(i + 2));
    }
    // The tree cannot be built over nothing; a triangle without area is never hit.
    if (indices.size() < 3) mTree->triangles.addTriangle({0, 0, 0}, {0, 0, 0}, {0, 0, 0});
    mTree->shape.emplace(&mTree->triangles, /*useQuantizedAabbCompression=*/true);
}

CollisionMesh::~CollisionMesh() = default;

std::shared_ptr<const CollisionMesh> CollisionMesh::UnitCube() {
    std::array<Vec3, 8> corners;
    // The bits of the index choose the sides: corner 5 is binary 101, so x and z are 0.5 and y is
    // -0.5.
    for (int i = 0; i < 8; ++i) corners[i] = Vec3(i & 1, i >> 1 & 1, i >> 2) - 0.5f;
    constexpr std::uint32_t kFaces[] = {0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4,
                                        2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5};
    return std::make_shared<CollisionMesh>(corners, kFaces);
}

btBvhTriangleMeshShape& CollisionMesh::Shape() const {
    return *mTree->shape;
}

std::optional<SurfaceHit> CollisionMesh::Raycast(const Mat4& pose, const Ray& ray, float maxDistance) const {
    if (IsFlattened(pose)) return {};
    const Mat4 toLocal = glm::inverse(pose);
    const Vec3 origin = Apply(toLocal, ray.origin);
    // Not normalized: its length is local units per metre of the world, 0.5 for an object scaled
    // by 2. Distances along the ray thus stay in metres.
    const Vec3 perMetre = glm::mat3(toLocal) * ray.direction;

    // An endless ray is cut off behind the mesh, which also keeps the fraction precise.
    const Vec3 low = FromBullet(Shape().getLocalAabbMin()), high = FromBullet(Shape().getLocalAabbMax());
    // Distance to one corner plus the diagonal lies past the whole mesh. With 10 and 2 this is 13
    // local units, or 26 metres at scale 2.
    const float beyond = glm::distance(origin, low) + glm::distance(low, high) + 1;
    const float reach = std::min(maxDistance, beyond / glm::length(perMetre));

    NearestTriangle nearest(ToBullet(origin), ToBullet(origin + perMetre * reach));
    Shape().performRaycast(&nearest, nearest.m_from, nearest.m_to);
    if (!nearest.normal) return {};
    // Multiplying from the left applies the transposed inverse, which keeps the normal upright on
    // its surface under uneven scale.
    return SurfaceHit{nearest.m_hitFraction * reach, glm::normalize(*nearest.normal * glm::mat3(toLocal))};
}

std::optional<ContactSpan> CollisionMesh::Sweep(const Mat4& pose, const SweptBox& box) const {
    if (IsFlattened(pose)) return {};
    const Mat4 toLocal = glm::inverse(pose);
    const Vec3 from = Apply(toLocal, box.start), to = Apply(toLocal, box.start + box.travel);
    Vec3 extent;
    for (int i = 0; i < 3; ++i) {
        // The search bounds grow by the box and the contact skin, both in mesh space, or the tree
        // could pass over a triangle that is just within the skin.
        extent += glm::abs(glm::mat3(toLocal) * box.halfAxes[i]) + glm::abs(Vec3(toLocal[i])) * kContactSkin;
    }

    SweepCollector collector(pose, box);
    Shape().processAllTriangles(&collector, ToBullet(glm::min(from, to) - extent),
                                ToBullet(glm::max(from, to) + extent));
    return collector.contact;
}

}  // namespace wm
