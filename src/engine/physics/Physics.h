#pragma once

#include "engine/physics/Collider.h"

namespace wm {

class TriggerBox;

inline constexpr std::uint32_t kEveryLayer = 0xFFFFFFFF;
inline constexpr float kEndless = std::numeric_limits<float>::infinity();

struct RayHit {
    Handle<Object> object;
    Vec3 point;
    /// Faces the ray.
    Vec3 normal;
    float distance = 0;
};

/// The running colliders and triggers, in the order in which they were switched on.
class Physics : public System {
public:
    Physics() : System(Phase::Physics) {}

    /// The nearest collider on one of the layers, with everything where it stands at this moment. A ray does not see
    /// triggers, nor a box that it starts in.
    static std::optional<RayHit> Raycast(const Ray& ray, std::uint32_t layers = kEveryLayer,
                                         float maxDistance = kEndless);

    std::span<Collider* const> Colliders() const { return mColliders; }
    void Step() override;

private:
    friend class Collider;
    friend class TriggerBox;

    std::vector<Collider*> mColliders;
    std::vector<Handle<TriggerBox>> mTriggers;
};

/// Declares the field "layers", a list of layer numbers, for a mask.
void DescribeLayers(Fields& fields, std::uint32_t& mask);

}  // namespace wm
