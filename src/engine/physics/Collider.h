#pragma once

#include "engine/physics/CollisionMesh.h"
#include "engine/scene/Component.h"

namespace wm {

class Mesh;

/// A surface that rays, triggers and falling bodies meet. It counts while it runs, on its object's layer.
class Collider : public Component {
public:
    /// Null when there is nothing to hit.
    virtual std::shared_ptr<const CollisionMesh> Geometry() = 0;
    /// From the geometry's space to the world.
    virtual Mat4 Pose() const { return GetObject().WorldMatrix(); }
    /// Only a box has an inside.
    virtual bool Contains(Vec3) const { return false; }

private:
    void OnEnable() override;
    void OnDisable() override;
};

class BoxCollider : public Collider {
public:
    void Describe(Fields& fields) override;
    std::shared_ptr<const CollisionMesh> Geometry() override;
    Mat4 Pose() const override;
    bool Contains(Vec3 point) const override;

    Vec3 Center;
    /// "extent" in a template, where "size" is the object's rectangle.
    Vec3 Size{1};
};

/// The triangles of the mesh that the object draws, at rest.
class MeshCollider : public Collider {
public:
    std::shared_ptr<const CollisionMesh> Geometry() override;

private:
    std::shared_ptr<const Mesh> mMesh;
    std::shared_ptr<const CollisionMesh> mGeometry;
};

/// The mesh that an object draws, or null.
std::shared_ptr<const Mesh> DrawnMesh(const Object& object);

}  // namespace wm
