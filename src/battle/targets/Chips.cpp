/*
 * Throws the pieces of a broken object apart and later restores them for the next use. The pieces
 * and their home poses are collected once and shared by the steps that follow: each start puts
 * them home, frees them to fly, and sets a timer that puts them back and returns the whole object
 * to the pool.
 */
#include "battle/targets/Chips.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "frame/GameLayerType.h"
#include "frame/pool/PoolManager.h"

namespace wm {

namespace {

constexpr float kFallSeconds = 2;
constexpr int kLightest = 1, kHeaviest = 4;
/// Degrees of tumbling for each metre that a piece flies.
constexpr float kTumble = 240;

Vec3 RandomOffset() {
    Random& random = GetRandom();
    return {random.Float(-1, 1), random.Float(-1, 1), random.Float(-1, 1)};
}

}  // namespace

WINDMARK_COMPONENT(Chips);

void Chips::Init() {
    // Home poses are read only while the list is empty, because a reused object's pieces are
    // already known.
    if (ChipList.empty()) Collect();
    Back();
    BeginByCollider();
}

void Chips::Collect() {
    GetObject().ForEach([this](Object& piece) {
        if (&piece == &GetObject() || !DrawnMesh(piece)) return;
        auto& body = piece.GetOrAdd<RigidBody>();
        body.Layers = MaskOf(GameLayerType::Impenetrable);
        ChipList.push_back({body, piece.LocalPosition(), piece.LocalRotation()});
    });
}

void Chips::Back() {
    for (const Chip& chip : ChipList) {
        // Physics must let go of the piece first, or it could go on moving after being put home.
        chip.body->SetKinematic(true);
        chip.body->GetObject().SetLocalPosition(chip.position);
        chip.body->GetObject().SetLocalRotation(chip.rotation);
    }
}

void Chips::BeginByCollider() {
    Vec3 middle{};
    for (const Chip& chip : ChipList) middle += chip.body->GetObject().Position() / static_cast<float>(ChipList.size());
    for (const Chip& chip : ChipList) {
        RigidBody& body = *chip.body;
        const Vec3 offset = body.GetObject().Position() - middle;
        // A piece exactly in the middle has no direction, and normalizing a zero vector would give
        // NaN.
        const Vec3 outwards = offset == Vec3() ? offset : glm::normalize(offset);
        body.SetKinematic(false);
        // The upper bound is exclusive, so masses run from 1 to 4.
        body.Mass = static_cast<float>(GetRandom().Int(kLightest, kHeaviest + 1));
        body.Drag = body.AngularDrag = 0;
        body.Velocity = (outwards + kUp + RandomOffset() / 2.f) * mScatter;
        body.AngularVelocity = RandomOffset() * kTumble * mScatter;
    }
    Invoke("Back", kFallSeconds, [this] {
        Back();
        PoolManager::Instance()->RetrunPrefab(&GetObject());
    });
}

}  // namespace wm
