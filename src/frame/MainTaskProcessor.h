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
    static void AppendOneAction(TaskUnit unit);
    /// The same for other threads, which must not touch the world: the main thread takes this and hands it to them.
    static std::function<void(TaskUnit)> Appender();

private:
    void Update() override;
};

}  // namespace wm
