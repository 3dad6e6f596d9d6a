#pragma once

#include "engine/physics/Physics.h"

namespace wm {

/// Lets an object fall and tumble as a box: its BoxCollider, or else the bounds of its mesh. It bounces on the ground
/// and on the colliders of its `Layers`, but not on other bodies, since the pieces of a broken thing start out
/// overlapping. Its place and shape are read when it starts to fall.
class RigidBody : public Component {
public:
    void Describe(Fields& fields) override;

    /// A kinematic body stays where it is put. Becoming one ends the fall and clears both velocities.
    bool IsKinematic() const { return mKinematic; }
    void SetKinematic(bool kinematic);

    float Mass = 1;
    /// The rate, per second, at which speed is lost.
    float Drag = 0;
    float AngularDrag = 0.05f;
    bool UseGravity = true;
    /// The share of its speed that it keeps in a bounce.
    float Bounce = 0.3f;
    std::uint32_t Layers = kEveryLayer;
    /// In the world; metres and degrees a second. Both may be set at any time.
    Vec3 Velocity, AngularVelocity;

private:
    void OnEnable() override;
    void OnDisable() override;

    bool mKinematic = false;
};

/// Simulates the bodies that are not kinematic, in fixed steps of game time. It costs nothing while there are none.
class Dynamics : public System {
public:
    Dynamics();
    ~Dynamics() override;
    void Step() override;

    /// The height of the endless floor.
    float GroundHeight = 0;

private:
    friend class RigidBody;
    class Simulation;

    void Add(RigidBody& body);
    void Remove(RigidBody& body);

    std::vector<RigidBody*> mBodies;
    std::unique_ptr<Simulation> mSimulation;
};

}  // namespace wm
