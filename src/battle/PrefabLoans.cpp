/*
 * Wraps each delivery so that the arriving instance is noted in the current list before the
 * caller's code runs. ReturnAll puts a new list in place, and the weak pointer in a pending
 * delivery then expires, which marks it as too late.
 */
#include "battle/PrefabLoans.h"

#include "frame/pool/PoolManager.h"

namespace wm {

void PrefabLoans::Take(std::string_view name, Object* parent, PrefabType type, Delivery call) {
    PoolManager::Instance()->GetPrefab(name, parent, type, Receiver(std::move(call)));
}

Delivery PrefabLoans::Receiver(Delivery call) const {
    return [loans = std::weak_ptr(mInstances), call = std::move(call)](Object& instance) {
        if (loans.expired()) return PoolManager::Instance()->RetrunPrefab(&instance);
        loans.lock()->emplace_back(instance);
        call(instance);
    };
}

void PrefabLoans::ReturnAll() {
    // The old list loses its owner in this statement, before anything is returned, so a loan made
    // during the loop lands in the new list.
    const Instances instances = std::move(*std::exchange(mInstances, std::make_shared<Instances>()));
    for (Object* instance : instances) {
        if (instance) PoolManager::Instance()->RetrunPrefab(instance);
    }
}

}  // namespace wm
