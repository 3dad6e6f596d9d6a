/*
 * Ends pooled effects in two ways: one component polls its particle systems until none is alive,
 * the other waits a fixed time after it has triggered an animation. Both return their whole object
 * to the pool, and both start counting only when their play method is called.
 */
#include "frame/effects/AutoReturn.h"

#include "engine/anim/Animator.h"
#include "engine/render/effects/ParticleSystem.h"
#include "frame/pool/PoolManager.h"

namespace wm {
namespace {

constexpr float kCheckSeconds = 0.5f;

}  // namespace

WINDMARK_COMPONENT(LParticleAutoReturn);
WINDMARK_COMPONENT(LUIAnimatorAutoReturn);

void LParticleAutoReturn::Play() {
    const std::vector<ParticleSystem*> systems = GetObject().GetAllInChildren<ParticleSystem>();
    for (ParticleSystem* system : systems) system->Play();
    // An effect without particles, such as a trail, stays until its user returns it.
    if (systems.empty()) return;
    // The whole tree is checked, since one system may outlast another. An effect can stay up to
    // half a second after its last particle.
    InvokeRepeating("Check", 0, kCheckSeconds, [this] {
        if (std::ranges::none_of(GetObject().GetAllInChildren<ParticleSystem>(), &ParticleSystem::IsAlive)) {
            PoolManager::Instance()->RetrunPrefab(&GetObject());
        }
    });
}

void LParticleAutoReturn::Stop() {
    // This ends the check as well, so from here on the object no longer returns itself.
    CancelInvoke();
    for (ParticleSystem* system : GetObject().GetAllInChildren<ParticleSystem>()) system->Stop();
}

void LUIAnimatorAutoReturn::PlayAni() {
    if (mDelayTimer <= 0) return;
    if (Animator* animator = Get<Animator>()) animator->SetTrigger("Trigger");
    Invoke("Return", mDelayTimer, [this] { PoolManager::Instance()->RetrunPrefab(&GetObject()); });
}

}  // namespace wm
