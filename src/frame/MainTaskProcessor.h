#pragma once

#include <list>
#include <mutex>

#include "engine/scene/Component.h"

namespace wm {

/// An action to run `LoopTimes` times (-1: for ever), each time after `Interval` seconds of game time.
struct TaskUnit {
    std::function<void()> Action;
    float Interval = 0;
    int LoopTimes = 1;
    float CurrWait = 0;
    int CurrLoopTimes = 0;
};

/// Runs timed actions on the main thread. The list belongs to the world, and advances while a processor exists.
class MainTaskProcessor : public Component {
public:
    /// Any thread may append, once the main thread has made a processor or appended itself.
    static void AppendOneAction(TaskUnit unit);

private:
    void Awake() override;
    void Update() override;
};

}  // namespace wm
