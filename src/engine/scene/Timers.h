#pragma once

#include <list>
#include <optional>
#include <string>

#include "engine/scene/World.h"

namespace wm {

/// Named calls after a stretch of game time, each ending with its owner. Components reach it through Invoke.
class Timers : public System {
public:
    Timers() : System(Phase::Timers) {}

    void Add(const Tracked& owner, std::string_view name, float delay, std::optional<float> interval, Action action);
    /// Without a name, cancels all of the owner's calls.
    void Cancel(const Tracked& owner, std::optional<std::string_view> name);
    bool IsPending(const Tracked& owner, std::string_view name) const;
    void Step() override;

private:
    struct Call {
        Handle<const Tracked> owner;
        std::string name;
        double due;
        std::optional<float> interval;
        std::uint64_t lastFrame;
        Action action;
    };

    Call* EarliestDue();

    std::list<Call> mCalls;
};

}  // namespace wm
