#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/core/Math.h"

class btBvhTriangleMeshShape;

namespace wm {

/// A box that moves in a straight line without turning.
struct SweptBox {
    Vec3 start;
    Vec3 travel;
    /// From the centre to the middle of three of its faces.
    glm::mat3 halfAxes;
};

/// The part of a sweep, from 0 to 1, during which the box touches something.
struct ContactSpan {
    float enter = 0;
    float exit = 1;
};

struct SurfaceHit {
    float distance = 0;
    Vec3 normal;
};

/// An object scaled to nothing is never hit.
bool IsFlattened(const Mat4& pose);

/// Triangles with a search tree. Each query names the pose, so one mesh serves every object that has its shape,
/// however that is scaled or sheared, and there is no stored pose that could be out of date.
class CollisionMesh {
public:
    CollisionMesh(std::span<const Vec3> positions, std::span<const std::uint32_t> indices);
    ~CollisionMesh();

    /// A cube of side 1 around the origin.
    static std::shared_ptr<const CollisionMesh> UnitCube();

    std::optional<SurfaceHit> Raycast(const Mat4& pose, const Ray& ray, float maxDistance) const;
    std::optional<ContactSpan> Sweep(const Mat4& pose, const SweptBox& box) const;

    btBvhTriangleMeshShape& Shape() const;

private:
    struct Tree;

    std::unique_ptr<Tree> mTree;
};

}  // namespace wm
