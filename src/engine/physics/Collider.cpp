/*
 * Gives colliders their surfaces: boxes share one unit cube that their pose stretches, and a mesh
 * collider takes the triangles of whatever mesh its object draws. MeshCollider compares that mesh
 * on each call of Geometry, so a swapped mesh is noticed there. Colliders join the list in Physics
 * when enabled and leave it when disabled, which keeps its raw pointers valid.
 */
#include "engine/physics/Collider.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace wm {
namespace {

struct Cube {
    std::shared_ptr<const CollisionMesh> geometry = CollisionMesh::UnitCube();
};

/// Objects that draw the same mesh share one search tree, for as long as one of them holds it.
class SharedGeometry {
public:
    std::shared_ptr<const CollisionMesh> Of(const std::shared_ptr<const Mesh>& mesh) {
        std::erase_if(mByMesh, [](const auto& entry) { return entry.second.expired(); });
        std::weak_ptr<const CollisionMesh>& known = mByMesh[mesh];
        if (!known.expired()) return known.lock();

        std::vector<Vec3> positions;
        for (const Vertex& vertex : mesh->Vertices()) positions.push_back(vertex.position);
        auto geometry = std::make_shared<const CollisionMesh>(positions, mesh->Indices());
        known = geometry;
        return geometry;
    }

private:
    // Ordered by owner and not by address, so a new mesh at a dead one's address is not taken for
    // it.
    std::map<std::weak_ptr<const Mesh>, std::weak_ptr<const CollisionMesh>, std::owner_less<>> mByMesh;
};

}  // namespace

WINDMARK_COMPONENT(BoxCollider);
WINDMARK_COMPONENT(MeshCollider);

void Collider::OnEnable() {
    Shared<Physics>().mColliders.push_back(this);
}

void Collider::OnDisable() {
    std::erase(Shared<Physics>().mColliders, this);
}

void BoxCollider::Describe(Fields& fields) {
    fields.Value("center", Center).Value("extent", Size);
}

std::shared_ptr<const CollisionMesh> BoxCollider::Geometry() {
    return Shared<Cube>().geometry;
}

Mat4 BoxCollider::Pose() const {
    // A side of zero would flatten the pose, and nothing hits a flattened pose; this leaves a thin
    // plate.
    constexpr float kThinnest = 1e-3f;
    return glm::scale(glm::translate(GetObject().WorldMatrix(), Center), glm::max(Size, kThinnest));
}

bool BoxCollider::Contains(Vec3 point) const {
    if (IsFlattened(Pose())) return false;
    // Strictly less: a point exactly on a face is outside, so a ray that starts there can still
    // hit the box.
    return glm::all(glm::lessThan(glm::abs(GetObject().ToLocal(point) - Center), Size / 2.f));
}

std::shared_ptr<const CollisionMesh> MeshCollider::Geometry() {
    if (auto mesh = DrawnMesh(GetObject()); mesh != mMesh) {
        mGeometry = mesh ? Shared<SharedGeometry>().Of(mesh) : nullptr;
        mMesh = std::move(mesh);
    }
    return mGeometry;
}

std::shared_ptr<const Mesh> DrawnMesh(const Object& object) {
    const auto* renderer = object.Get<MeshRenderer>();
    return renderer ? renderer->GetMesh() : nullptr;
}

}  // namespace wm
