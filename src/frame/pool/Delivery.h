#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace wm {

/// Who receives an instance from the pool: any callable that takes the `Object&`, or a component of it such as
/// `UICommonTipPanel&`. It may run before the request returns, or frames later.
class Delivery {
public:
    Delivery() = default;
    Delivery(std::nullptr_t) {}
    template <class Receiver>
    requires requires(Receiver receiver) {
        std::function(receiver);
    } &&(!std::same_as<Receiver, Delivery>)Delivery(Receiver receiver)
        : mReceiver(Adapt(std::function(std::move(receiver)))) {
    }

    void operator()(Object& instance) const {
        if (mReceiver) RunGuarded(&instance, [&] { mReceiver(instance); });
    }

private:
    template <class T>
    static std::function<void(Object&)> Adapt(std::function<void(T&)> receiver) {
        if constexpr (std::same_as<T, Object>) {
            return receiver;
        } else {
            return [receiver = std::move(receiver)](Object& instance) { receiver(instance.Require<T>()); };
        }
    }

    std::function<void(Object&)> mReceiver;
};

}  // namespace wm
