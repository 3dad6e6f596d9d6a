#pragma once

#include "config/tables/RewardTables.h"

namespace wm {

/// What a daily task counts; its id is one more.
enum class TaskKind { SignIn = 0, Stage = 1, RoundMatch = 2, RushMatch = 3, WheelSpin = 4, RewardCenter = 5 };

/// The day's tasks.
class DailyTaskSaveData {
public:
    static DailyTaskSaveData& Instance() { return Shared<DailyTaskSaveData>(); }

    /// Checks and stores a task, after counting one action when `flag` is set.
    void ReSetTaskInfo(int taskID, bool flag);
    /// Tasks that can be claimed come first.
    void TasksSort();

    /// The pointers stay good for the run, also from one day to the next.
    std::vector<DailyTasksData*> list_Task;
    /// A task or the day changed.
    Event<> UpdateTaskImg;

private:
    friend class TasksManager;
    std::vector<DailyTasksData> mTasks;
};

/// The rules of the daily tasks. Each task is stored under "Task<id>" as its count, a tab and its state.
class TasksManager {
public:
    static TasksManager& Instance() { return Shared<TasksManager>(); }

    void LoadData();
    /// The player did one action of that kind.
    void AlterTasks(TaskKind kind);
    /// Begins the tasks anew when the day has changed.
    void IsResetTime();
    /// Brings a task's state up to date with its count and the player's level, and stores it.
    void TasksStateDetection(DailyTasksData& task);
    /// Stores a task that was just claimed.
    void GetTasks(const DailyTasksData& task) { DailyTaskSaveData::Instance().ReSetTaskInfo(task.id, false); }
    void SortList() { DailyTaskSaveData::Instance().TasksSort(); }

    /// The open task list's refresh.
    Event<> upDateTasksList;

private:
    /// Sets every task back to the start of a day.
    void IsNeedReSet();
    void CommitLastTime();
};

}  // namespace wm
