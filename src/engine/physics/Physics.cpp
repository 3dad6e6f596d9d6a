/*
 * Casts rays against the listed colliders and lets running triggers sweep once per step. Raycast
 * walks the list and asks for pose and geometry as it goes, so nothing needs refreshing when
 * objects move. Triggers may vanish or stop during a step; their entries are removed only after
 * the loop, which keeps the indices steady.
 */
#include "engine/physics/Physics.h"

#include <stdexcept>

#include "engine/physics/TriggerBox.h"

namespace wm {

std::optional<RayHit> Physics::Raycast(const Ray& ray, std::uint32_t layers, float maxDistance) {
    // Written as a negation so that a length that is not a number is refused too.
    if (!(glm::length(ray.direction) > 0)) return std::nullopt;
    const Ray unit{ray.origin, glm::normalize(ray.direction)};

    std::optional<RayHit> nearest;
    for (Collider* collider : Shared<Physics>().mColliders) {
        if (!collider->GetObject().IsInMask(layers) || collider->Contains(ray.origin)) continue;
        const auto geometry = collider->Geometry();
        const auto hit = geometry ? geometry->Raycast(collider->Pose(), unit, maxDistance) : std::nullopt;
        if (!hit) continue;
        nearest = RayHit{collider->GetObject(), unit.At(hit->distance), hit->normal, hit->distance};
        // Later colliders are searched only up to this hit, so whatever they return is nearer.
        maxDistance = hit->distance;
    }
    return nearest;
}

void Physics::Step() {
    // By index, since a report may switch on another trigger.
    for (std::size_t i = 0; i < mTriggers.size(); ++i) {
        TriggerBox* trigger = mTriggers[i];
        if (trigger && trigger->IsRunning()) RunGuarded(trigger, [trigger] { trigger->Sweep(); });
    }
    std::erase_if(mTriggers, [](const TriggerBox* trigger) { return !trigger || !trigger->IsRunning(); });
}

void DescribeLayers(Fields& fields, std::uint32_t& mask) {
    fields.Property<std::vector<int>>("layers", [&mask](const std::vector<int>& layers) {
        // The list replaces the earlier mask: layers 0 and 3 give 9, and an empty list gives none.
        mask = 0;
        for (const int layer : layers) {
            if (layer < 0 || layer >= std::numeric_limits<std::uint32_t>::digits)
                throw std::runtime_error("layers go from 0 to 31");
            mask |= 1u << layer;
        }
    });
}

}  // namespace wm
