/*
 * Keeps the day's tasks in memory and writes their counts and states to the preferences. LoadData
 * has to come first: it copies the table rows that the other methods work on, reads the saved
 * progress and then checks the day. An action goes through AlterTasks to ReSetTaskInfo, which
 * counts it, lets TasksStateDetection settle and store the state, sorts the list and raises
 * UpdateTaskImg.
 */
#include "progress/daily/TasksManager.h"

#include <fmt/format.h>

#include <array>

#include "config/reader/TextValues.h"
#include "progress/modes/ModelUnlockManager.h"
#include "progress/profile/Stored.h"

namespace wm {
namespace {

constexpr std::string_view kDayKey = "LastCommitTaskTime";
// Indexed by the value of TaskState and also used as the stored text, so a new state needs its
// name at the matching place, and renaming one makes saved progress unreadable.
constexpr std::array<std::string_view, 4> kStateNames{"Completed", "Undone", "Submit", "DotUse"};

std::string KeyOf(const DailyTasksData& task) {
    return fmt::format("Task{}", task.id);
}

/// The mode without which a task cannot be done.
UnLockType ModeOf(const DailyTasksData& task) {
    switch (TaskKind{task.taskRequireType}) {
        case TaskKind::RoundMatch: return UnLockType::Round;
        case TaskKind::RushMatch: return UnLockType::Rush;
        default: return UnLockType::None;
    }
}

/// Gives a task that can be done the state that its count calls for.
void Detection(DailyTasksData& task) {
    // With 3 required, a count of 2 is Undone and 3 is Completed, unless the task was already
    // claimed.
    if (task.currentCount < task.taskRequireNumber) {
        task.state = TaskState::Undone;
    } else if (task.state != TaskState::Submit) {
        task.state = TaskState::Completed;
    }
}

bool ReadProgress(DailyTasksData& task) {
    const std::string text = GetPrefs().GetString(KeyOf(task));
    std::string stateName;
    const bool hasParts = ParseParts(text, '\t', task.currentCount, stateName);
    const auto state = std::ranges::find(kStateNames, stateName);
    if (!hasParts || !Stored::IsCount(task.currentCount) || state == kStateNames.end()) {
        // Empty text only means that nothing was stored yet, which is no damage to report.
        if (!text.empty()) Stored::ReportGarbled(KeyOf(task));
        return false;
    }
    task.state = static_cast<TaskState>(state - kStateNames.begin());
    return true;
}

}  // namespace

void DailyTaskSaveData::ReSetTaskInfo(int taskID, bool flag) {
    const auto task = std::ranges::find(mTasks, taskID, &DailyTasksData::id);
    if (task == mTasks.end()) return;
    if (flag && task->currentCount < task->taskRequireNumber) ++task->currentCount;
    TasksManager::Instance().TasksStateDetection(*task);
    TasksSort();
    UpdateTaskImg();
}

void DailyTaskSaveData::TasksSort() {
    std::ranges::sort(list_Task, {}, [](const DailyTasksData* task) { return std::pair(task->state, task->id); });
}

void TasksManager::LoadData() {
    DailyTaskSaveData& day = DailyTaskSaveData::Instance();
    day.mTasks = DailyTasksC::mDailyTask().Rows();
    day.list_Task.clear();
    for (DailyTasksData& task : day.mTasks) day.list_Task.push_back(&task);

    // One unreadable task sets all of them back, which also covers those that all_of no longer
    // reads after it.
    if (!std::ranges::all_of(day.mTasks, ReadProgress)) IsNeedReSet();
    for (DailyTasksData& task : day.mTasks) TasksStateDetection(task);
    IsResetTime();
}

void TasksManager::AlterTasks(TaskKind kind) {
    // Comes before the count, or the first action of a new day would go to the old tasks and be
    // wiped with them.
    IsResetTime();
    DailyTaskSaveData::Instance().ReSetTaskInfo(static_cast<int>(kind) + 1, true);
}

void TasksManager::IsResetTime() {
    const bool isOtherDay = Stored::Date(kDayKey) != Now().Date();
    if (isOtherDay) IsNeedReSet();
    SortList();
    if (isOtherDay) DailyTaskSaveData::Instance().UpdateTaskImg();
}

void TasksManager::IsNeedReSet() {
    const Prefs::Transaction newDay(GetPrefs());
    for (DailyTasksData& task : DailyTaskSaveData::Instance().mTasks) {
        task.currentCount = 0;
        // Set before the detection, which leaves DotUse alone until the player's level reaches the
        // task's mode.
        task.state = ModeOf(task) == UnLockType::None ? TaskState::Undone : TaskState::DotUse;
        TasksStateDetection(task);
    }
    CommitLastTime();
}

void TasksManager::CommitLastTime() {
    Stored::SetDate(kDayKey, Now().Date());
}

void TasksManager::TasksStateDetection(DailyTasksData& task) {
    if (task.state != TaskState::DotUse || ModelUnlockManager::GetCanModelUnlock(ModeOf(task))) Detection(task);
    const std::string_view stateName = kStateNames[static_cast<std::size_t>(task.state)];
    GetPrefs().SetString(KeyOf(task), fmt::format("{}\t{}", task.currentCount, stateName));
}

}  // namespace wm
