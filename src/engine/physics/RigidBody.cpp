/*
 * Lets bodies fall in a Bullet world that exists only while there are bodies to move. An enabled
 * RigidBody that is not kinematic is listed in Dynamics. Each step mirrors the running colliders
 * as fixed solids, pushes the bodies' settings and velocities into Bullet, advances it, and pulls
 * poses and velocities back. Disabling a body removes its piece, and the last one to go takes the
 * world along.
 */
#include "engine/physics/RigidBody.h"

#include <btBulletDynamicsCommon.h>

#include <list>

#include "engine/physics/BulletMath.h"
#include "engine/render/Mesh.h"

namespace wm {
namespace {

constexpr Vec3 kGravity{0, -9.81f, 0};
constexpr float kFixedStep = 1.f / 120;
// Twelve steps of 1/120 make 0.1 seconds. A longer frame loses the rest, so bodies slow down
// instead of making the next frame longer still.
constexpr int kMaxStepsPerFrame = 12;
constexpr float kFriction = 0.8f;
constexpr float kSmallestHalfSide = 0.01f;
// Bullet takes a mass of zero as fixed, so a body without mass gets this one and still falls.
constexpr float kLightest = 1e-3f;

/// A Bullet body with its shape, in the world for as long as it lives.
class Solid {
public:
    Solid(btDynamicsWorld& world, std::unique_ptr<btCollisionShape> shape, float mass, const btTransform& pose,
          std::uint32_t group, std::uint32_t meets)
        : mWorld(world), mShape(std::move(shape)), mBody(mass, nullptr, mShape.get(), Inertia(mass)) {
        mBody.setCenterOfMassTransform(pose);
        mBody.setFriction(kFriction);
        // Bullet multiplies the restitution of the two that meet. With 1 on the fixed side, the
        // body's own Bounce decides alone.
        mBody.setRestitution(1);
        // Otherwise adding the body to the world would give it the world's gravity; Push sets it
        // for each body.
        mBody.setFlags(mBody.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        // A body that had gone to sleep would not respond to the velocity or gravity that Push
        // hands it.
        if (mass > 0) mBody.setActivationState(DISABLE_DEACTIVATION);
        world.addRigidBody(&mBody, static_cast<int>(group), static_cast<int>(meets));
    }
    ~Solid() { mWorld.removeRigidBody(&mBody); }

    btRigidBody& Body() { return mBody; }

private:
    btVector3 Inertia(float mass) const {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) mShape->calculateLocalInertia(mass, inertia);
        return inertia;
    }

    btDynamicsWorld& mWorld;
    // Declared before the body, whose construction already uses the shape through Inertia, and
    // destroyed after it.
    std::unique_ptr<btCollisionShape> mShape;
    btRigidBody mBody;
};

/// A falling body meets the ground and the obstacles on its layers. The group of an obstacle is its layer's bit.
struct LayerFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        const auto shares = [](btBroadphaseProxy* body, btBroadphaseProxy* other) {
            const bool isGround = other->m_collisionFilterGroup == static_cast<int>(kEveryLayer);
            // Group 0 marks a falling body, so two of them never meet. The ground is met whatever
            // the mask; an obstacle on layer 3 has group 8 and is met by a mask of 9 but not by 1.
            return body->m_collisionFilterGroup == 0 &&
                   (isGround || (body->m_collisionFilterMask & other->m_collisionFilterGroup) != 0);
        };
        return shares(a, b) || shares(b, a);
    }
};

std::unique_ptr<btCollisionShape> BoxShape(Vec3 size) {
    // The absolute value allows for mirrored scales, and a flat side becomes 0.02 thick.
    return std::make_unique<btBoxShape>(ToBullet(glm::max(glm::abs(size) / 2.f, kSmallestHalfSide)));
}

/// The centre and size, in the object's own space, of the box that it falls as.
std::pair<Vec3, Vec3> LocalBox(const Object& object) {
    if (const auto* box = object.Get<BoxCollider>()) return {box->Center, box->Size};
    if (const auto mesh = DrawnMesh(object)) return {mesh->LocalBounds().Center(), mesh->LocalBounds().Size()};
    // With neither box nor mesh, an object falls as the smallest box.
    return {};
}

/// Bullet's damping is the share of speed lost in a second.
float Damping(float drag) {
    // Bullet keeps (1 - damping) to the power of the seconds passed, so speed falls as exp(-drag *
    // t). A drag of 1 loses about 63 percent in a second, and 0 loses nothing.
    return 1 - std::exp(-drag);
}

}  // namespace

class Dynamics::Simulation {
public:
    explicit Simulation(float groundHeight) {
        // Set before the ground goes in, so that no pair is formed under Bullet's default rule.
        mBroadphase.getOverlappingPairCache()->setOverlapFilterCallback(&mFilter);
        mGround.emplace(mWorld, std::make_unique<btStaticPlaneShape>(ToBullet(kUp), groundHeight), 0,
                        btTransform::getIdentity(), kEveryLayer, 0);
    }

    void Forget(const RigidBody& body) {
        mPieces.remove_if([&](const Piece& piece) { return piece.body == &body; });
    }

    void Step(std::span<RigidBody* const> bodies, float seconds) {
        MirrorObstacles();
        for (RigidBody* body : bodies) Push(PieceOf(*body));
        // Bullet saves time short of a fixed step for the next call, so a very short frame may
        // move nothing.
        mWorld.stepSimulation(seconds, kMaxStepsPerFrame, kFixedStep);
        for (Piece& piece : mPieces) Pull(piece);
    }

private:
    struct Piece {
        // Stays valid because a body that is disabled is forgotten here first.
        RigidBody* body;
        /// From the object's origin to the box's centre, along its own axes.
        Vec3 offset;
        std::optional<Solid> solid;
    };
    struct Obstacle {
        Handle<Collider> collider;
        std::uint32_t poseVersion;
        int layer;
        // Bullet's scaled shape only points into this mesh, so it is held here, and declared
        // before the solid so that it outlives it.
        std::shared_ptr<const CollisionMesh> geometry;
        std::optional<Solid> solid;
    };

    Piece& PieceOf(RigidBody& body) {
        // Size, scale, mass and layers are read only when the piece is made. A change to them
        // counts after the body has been disabled and enabled again.
        if (const auto found = std::ranges::find(mPieces, &body, &Piece::body); found != mPieces.end()) return *found;

        const Object& object = body.GetObject();
        const auto [center, size] = LocalBox(object);
        Piece& piece = mPieces.emplace_back();
        piece.body = &body;
        piece.offset = center * object.WorldScale();
        piece.solid.emplace(mWorld, BoxShape(size * object.WorldScale()), std::max(body.Mass, kLightest),
                            ToBullet(object.ToWorld(center), object.Rotation()), 0, body.Layers);
        return piece;
    }

    // The pose is not pushed: once a piece exists Bullet owns it, and Pull overwrites a position
    // set on the object from elsewhere.
    static void Push(Piece& piece) {
        const RigidBody& body = *piece.body;
        btRigidBody& solid = piece.solid->Body();
        solid.setGravity(ToBullet(body.UseGravity ? kGravity : Vec3()));
        solid.setDamping(Damping(body.Drag), Damping(body.AngularDrag));
        solid.setRestitution(body.Bounce);
        solid.setLinearVelocity(ToBullet(body.Velocity));
        solid.setAngularVelocity(ToBullet(glm::radians(body.AngularVelocity)));
    }

    static void Pull(Piece& piece) {
        const btRigidBody& solid = piece.solid->Body();
        const Quat rotation = FromBullet(solid.getOrientation());
        piece.body->GetObject().SetRotation(rotation);
        // Bullet tracks the box's centre. With an offset of (0, 2, 0) and the centre at height 5,
        // an upright object goes to height 3.
        piece.body->GetObject().SetPosition(FromBullet(solid.getCenterOfMassPosition()) - rotation * piece.offset);
        piece.body->Velocity = FromBullet(solid.getLinearVelocity());
        piece.body->AngularVelocity = glm::degrees(FromBullet(solid.getAngularVelocity()));
    }

    /// Keeps a fixed solid for every running collider; one that has moved is made anew.
    void MirrorObstacles() {
        mObstacles.remove_if([](const Obstacle& obstacle) {
            const Collider* collider = obstacle.collider;
            return !collider || !collider->IsRunning() || collider->GetObject().Layer() != obstacle.layer ||
                   collider->GetObject().PoseVersion() != obstacle.poseVersion;
        });
        // A collider that AddObstacle turned down has no entry and is tried again each step, so
        // one that gains a mesh later is picked up.
        for (Collider* collider : Shared<Physics>().Colliders()) {
            const auto isMirror = [collider](const Obstacle& obstacle) { return obstacle.collider == collider; };
            if (std::ranges::none_of(mObstacles, isMirror)) AddObstacle(*collider);
        }
    }

    void AddObstacle(Collider& collider) {
        const Object& object = collider.GetObject();
        // A collider that is part of a RigidBody is left out, or the body would run into its own
        // surface.
        if (object.GetInParents<RigidBody>() || IsFlattened(collider.Pose()) || !collider.Geometry()) return;

        Obstacle& obstacle = mObstacles.emplace_back();
        obstacle.collider = collider;
        obstacle.poseVersion = object.PoseVersion();
        obstacle.layer = object.Layer();
        obstacle.geometry = collider.Geometry();
        const auto* box = dynamic_cast<const BoxCollider*>(&collider);
        // The box is built from its size and the object's scale, since the collider's pose already
        // contains the size. Only the position is taken from that pose; for a box it is the
        // centre.
        auto shape = box ? BoxShape(box->Size * object.WorldScale())
                         : std::make_unique<btScaledBvhTriangleMeshShape>(&obstacle.geometry->Shape(),
                                                                          ToBullet(object.WorldScale()));
        obstacle.solid.emplace(mWorld, std::move(shape), 0, ToBullet(collider.Pose()[3], object.Rotation()),
                               1u << object.Layer(), 0);
    }

    LayerFilter mFilter;
    btDefaultCollisionConfiguration mConfiguration;
    btCollisionDispatcher mDispatcher{&mConfiguration};
    btDbvtBroadphase mBroadphase;
    btSequentialImpulseConstraintSolver mSolver;
    btDiscreteDynamicsWorld mWorld{&mDispatcher, &mBroadphase, &mSolver, &mConfiguration};
    // Ground, obstacles and pieces come after the world, because a Solid takes itself out of the
    // world as it is destroyed.
    std::optional<Solid> mGround;
    // Bullet keeps pointers to the bodies inside these entries. A list never moves them when
    // others are added or removed.
    std::list<Obstacle> mObstacles;
    std::list<Piece> mPieces;
};

WINDMARK_COMPONENT(RigidBody);

void RigidBody::Describe(Fields& fields) {
    fields.Value("mass", Mass)
        .Value("drag", Drag)
        .Value("angularDrag", AngularDrag)
        .Value("gravity", UseGravity)
        .Value("bounce", Bounce)
        .Value("velocity", Velocity)
        .Value("angularVelocity", AngularVelocity)
        .Property<bool>("kinematic", [this](bool kinematic) { SetKinematic(kinematic); });
    DescribeLayers(fields, Layers);
}

void RigidBody::SetKinematic(bool kinematic) {
    // The new value is stored first, since OnEnable reads it. While the component is not running
    // that is all, and OnEnable acts on it later.
    if (std::exchange(mKinematic, kinematic) == kinematic || !IsRunning()) return;
    kinematic ? OnDisable() : OnEnable();
}

void RigidBody::OnEnable() {
    if (!mKinematic) Shared<Dynamics>().Add(*this);
}

void RigidBody::OnDisable() {
    // Also reached by a kinematic body, which is not listed; there is then nothing to remove.
    Shared<Dynamics>().Remove(*this);
    Velocity = AngularVelocity = {};
}

Dynamics::Dynamics() : System(Phase::Physics) {}
Dynamics::~Dynamics() = default;

void Dynamics::Add(RigidBody& body) {
    mBodies.push_back(&body);
}

void Dynamics::Remove(RigidBody& body) {
    std::erase(mBodies, &body);
    if (mSimulation) mSimulation->Forget(body);
    // The next body to be added gets a new world, built with the GroundHeight of that time.
    if (mBodies.empty()) mSimulation.reset();
}

void Dynamics::Step() {
    // With no time passed, velocities and poses stay as they are.
    if (mBodies.empty() || DeltaTime() <= 0) return;
    if (!mSimulation) mSimulation = std::make_unique<Simulation>(GroundHeight);
    mSimulation->Step(mBodies, DeltaTime());
}

}  // namespace wm
