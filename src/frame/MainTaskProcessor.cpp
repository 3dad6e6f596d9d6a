#include "frame/MainTaskProcessor.h"

namespace wm {
namespace {

struct TaskList {
    std::mutex lock;
    std::list<TaskUnit> appended;
    /// The main thread's own, so that no action runs under the lock.
    std::list<TaskUnit> units;
    std::uint64_t lastFrame = 0;

    void RunPass() {
        for (auto unit = units.begin(); unit != units.end() || TakeAppended(unit);) {
            unit = Advance(*unit) ? std::next(unit) : units.erase(unit);
        }
    }

    /// Moves what has been appended to the end of the list, and points `first` at it.
    bool TakeAppended(std::list<TaskUnit>::iterator& first) {
        const std::lock_guard guard(lock);
        if (appended.empty()) return false;
        first = appended.begin();
        units.splice(units.end(), appended);
        return true;
    }

    /// False once the unit has had its last run.
    static bool Advance(TaskUnit& unit) {
        unit.CurrWait += DeltaTime();
        if (unit.CurrWait < unit.Interval) return true;
        RunGuarded(nullptr, unit.Action);
        unit.CurrWait = 0;
        return unit.LoopTimes == -1 || ++unit.CurrLoopTimes < unit.LoopTimes;
    }
};

}  // namespace

WINDMARK_COMPONENT(MainTaskProcessor);

void MainTaskProcessor::AppendOneAction(TaskUnit unit) {
    Appender()(std::move(unit));
}

std::function<void(TaskUnit)> MainTaskProcessor::Appender() {
    return [&list = Shared<TaskList>()](TaskUnit unit) {
        const std::lock_guard guard(list.lock);
        list.appended.push_back(std::move(unit));
    };
}

void MainTaskProcessor::Update() {
    TaskList& list = Shared<TaskList>();
    const std::uint64_t frame = World::Current().Frame();
    if (std::exchange(list.lastFrame, frame) != frame) list.RunPass();
}

}  // namespace wm
