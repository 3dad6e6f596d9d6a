#pragma once

#include "engine/scene/Component.h"

namespace wm {

/// A component of which the first one made is the one that counts. It is never made on demand.
/// `Base` lets a panel be a singleton too.
template <class T, class Base = Component>
class Singleton : public Base {
public:
    /// Empty before the component exists and after it is destroyed.
    static Handle<T> Instance() { return static_cast<T*>(Shared<Slot>().instance.Get()); }

protected:
    Singleton() {
        Handle<Singleton>& instance = Shared<Slot>().instance;
        if (!instance) instance = this;
    }

private:
    struct Slot {
        Handle<Singleton> instance;
    };
};

}  // namespace wm
