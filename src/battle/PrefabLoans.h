#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "frame/pool/Delivery.h"
#include "frame/pool/PrefabType.h"

namespace wm {

/// The instances that one owner has taken from the pool, so that it can hand all of them back.
class PrefabLoans {
public:
    /// An instance that arrives after ReturnAll, or after the owner is gone, goes straight back without `call`.
    void Take(std::string_view name, Object* parent, PrefabType type, Delivery call = {});
    /// Adds to the loans what is asked for in another way, such as a looping sound.
    Delivery Receiver(Delivery call = {}) const;
    void ReturnAll();

private:
    using Instances = std::vector<Handle<Object>>;

    std::shared_ptr<Instances> mInstances = std::make_shared<Instances>();
};

}  // namespace wm
