#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"

namespace wm {

using Action = std::function<void()>;

/// Runs an action, if there is one, and forgets it first so that it cannot run twice.
inline void RunOnce(Action& action) {
    if (const Action taken = std::exchange(action, nullptr)) taken();
}

/// A list of subscribers, called in order. An owner has at most one subscription, which ends with the owner.
/// Subscribers may come and go while the event is being raised; newcomers wait for the next time.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    void Subscribe(const Tracked* owner, Handler handler) {
        Unsubscribe(owner);
        auto next = mEntries ? std::make_shared<Entries>(*mEntries) : std::make_shared<Entries>();
        std::erase_if(*next, [](const auto& entry) { return !entry->owner; });
        next->push_back(std::make_shared<Entry>(Entry{owner, std::move(handler)}));
        mEntries = std::move(next);
    }

    void Unsubscribe(const Tracked* owner) {
        if (!mEntries) return;
        for (const auto& entry : *mEntries) {
            if (entry->owner.Get() == owner) entry->owner = nullptr;
        }
    }

    void Clear() {
        if (!mEntries) return;
        for (const auto& entry : *mEntries) entry->owner = nullptr;
        mEntries.reset();
    }

    bool HasSubscribers() const {
        return mEntries && std::ranges::any_of(*mEntries, [](const auto& entry) { return entry->owner.Get(); });
    }

    void operator()(Args... args) const {
        const auto entries = mEntries;
        if (!entries) return;
        for (const auto& entry : *entries) {
            if (entry->owner) entry->handler(args...);
        }
    }

private:
    struct Entry {
        Handle<const Tracked> owner;
        Handler handler;
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;

    // Replaced, never changed, so that raising needs no copy.
    std::shared_ptr<const Entries> mEntries;
};

}  // namespace wm
