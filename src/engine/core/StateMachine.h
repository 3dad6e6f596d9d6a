#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/core/Event.h"

namespace wm {

/// What a state does. The object is made once and keeps its fields across visits.
class StateBehaviour : public Tracked {
public:
    virtual void Enter() {}
    virtual void Update() {}
    virtual void Exit() {}
};

/// A table of states chosen by an integer or an enumeration; its owner calls Step once a frame.
/// A request takes effect at the next step, the last one wins, and one for the current or an unknown state does
/// nothing.
template <class Id>
class StateMachine {
public:
    struct State {
        Action enter, update, exit;
    };

    void Add(Id id, State state) { mStates[id] = std::move(state); }

    template <std::derived_from<StateBehaviour> Behaviour, class... Args>
    void Add(Id id, Args&&... args) {
        const std::shared_ptr<StateBehaviour> behaviour = std::make_shared<Behaviour>(std::forward<Args>(args)...);
        Add(id, {[behaviour] { behaviour->Enter(); }, [behaviour] { behaviour->Update(); },
                 [behaviour] { behaviour->Exit(); }});
    }

    void Request(Id id) { mRequest = id; }
    /// Empty until the first request has taken effect.
    std::optional<Id> Current() const { return mCurrent; }
    /// Forgets the current state and any request, without running an exit.
    void Reset() { mCurrent = mRequest = std::nullopt; }

    /// Either changes state (exit, then enter) or updates the current one.
    void Step() {
        const std::optional<Id> request = std::exchange(mRequest, std::nullopt);
        if (!request || request == mCurrent || !mStates.contains(*request)) return Run(mCurrent, &State::update);
        Run(std::exchange(mCurrent, request), &State::exit);
        Run(request, &State::enter);
    }

private:
    void Run(std::optional<Id> id, Action State::*hook) {
        if (!id) return;
        if (const Action& action = mStates.at(*id).*hook) action();
    }

    std::map<Id, State> mStates;
    std::optional<Id> mCurrent, mRequest;
};

}  // namespace wm
