#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <typeinfo>
#include <utility>

namespace wm {

/// The base of everything that a Handle can point at, and that can own timers, tweens and subscriptions.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    /// Wraps a callback so that it does nothing once this object is gone.
    template <class Callback>
    auto WhileAlive(Callback callback) const;

protected:
    /// Empties every handle to this object ahead of its destructor.
    void Expire() { mLife->alive = false; }

private:
    friend class WeakLink;
    struct Life {
        int links = 1;
        bool alive = true;
    };
    Life* mLife = new Life;
};

/// The untyped half of a Handle: it knows whether its object still lives. Main thread only.
class WeakLink {
public:
    WeakLink() = default;
    explicit WeakLink(const Tracked* target) : mLife(target ? target->mLife : nullptr) { Retain(); }
    WeakLink(const WeakLink& other) : mLife(other.mLife) { Retain(); }
    WeakLink(WeakLink&& other) noexcept : mLife(std::exchange(other.mLife, nullptr)) {}
    WeakLink& operator=(WeakLink other) noexcept {
        std::swap(mLife, other.mLife);
        return *this;
    }
    ~WeakLink() {
        if (mLife) Release(mLife);
    }

    bool IsAlive() const { return mLife && mLife->alive; }
    [[noreturn]] static void ThrowEmpty(const char* mangledType);

private:
    friend class Tracked;
    void Retain() {
        if (mLife) ++mLife->links;
    }
    static void Release(Tracked::Life* life);

    Tracked::Life* mLife = nullptr;
};

/// A weak reference that reads as null once its object is gone. Using an empty one throws rather than crashes.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Handle(U* target) : mTarget(target), mLink(target) {}
    template <std::derived_from<T> U>
    Handle(U& target) : Handle(&target) {}
    template <class U>
    requires std::convertible_to<U*, T*> Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return mLink.IsAlive() ? mTarget : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!mLink.IsAlive()) WeakLink::ThrowEmpty(typeid(T*).name());
        return mTarget;
    }

private:
    T* mTarget = nullptr;
    WeakLink mLink;
};

template <class T>
Handle(T*) -> Handle<T>;

template <class Callback>
auto Tracked::WhileAlive(Callback callback) const {
    using SameSignature = decltype(std::function(callback));
    return SameSignature([link = WeakLink(this), callback = std::move(callback)](auto&&... args) mutable {
        if (link.IsAlive()) callback(std::forward<decltype(args)>(args)...);
    });
}

}  // namespace wm
