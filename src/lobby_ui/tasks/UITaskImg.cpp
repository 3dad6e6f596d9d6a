/*
 * Keeps the lobby's task badge up to date and opens the task list. Refresh sorts the tasks and
 * reads the state of the first one, and it runs on every change event, once a second, and when the
 * list closes. One flag, shared by all instances, keeps a second list from staying open.
 */
#include "lobby_ui/tasks/UITaskImg.h"

#include "engine/ui/Widgets.h"
#include "frame/panels/NewUIManager.h"
#include "lobby_ui/tasks/UITasksList.h"
#include "progress/daily/TasksManager.h"

namespace wm {
namespace {

struct ListState {
    bool isOpen = false;
};

}  // namespace

WINDMARK_COMPONENT(UITaskImg);

bool& UITaskImg::isOpen() {
    return Shared<ListState>().isOpen;
}

void UITaskImg::Describe(Fields& fields) {
    fields.Ref("IsAccomplish", IsAccomplish).Ref("IsReceive", IsReceive);
    fields.Action("Show_TaskList", [this] { Show_TaskList(); });
}

void UITaskImg::Init() {
    DailyTaskSaveData::Instance().UpdateTaskImg.Subscribe(this, [this] { Refresh(); });
    Refresh();
    // Cancelling first means that another Init doesn't leave two timers running.
    CancelInvoke("Refresh");
    InvokeRepeating("Refresh", 1, 1, [this] { Refresh(); });
}

void UITaskImg::Removed() {
    CancelInvoke("Refresh");
    DailyTaskSaveData::Instance().UpdateTaskImg.Unsubscribe(this);
}

void UITaskImg::Refresh() {
    TasksManager::Instance().SortList();
    const auto& tasks = DailyTaskSaveData::Instance().list_Task;
    // An empty list counts as fully claimed and shows the "ok" badge.
    const TaskState first = tasks.empty() ? TaskState::Submit : tasks.front()->state;
    IsReceive->SetActive(first == TaskState::Completed);
    IsAccomplish->SetActive(first != TaskState::Completed);
    IsAccomplish->SetSprite(first == TaskState::Undone ? "DailyTasks/task_no" : "DailyTasks/task_ok");
}

void UITaskImg::Show_TaskList() {
    if (isOpen()) return;
    Refresh();
    // The flag is cleared outside WhileAlive, so the list can be opened again even if this button
    // is gone by then.
    const Action closed = [refresh = WhileAlive([this] { Refresh(); })] {
        isOpen() = false;
        refresh();
    };
    // The flag rises when the panel arrives, not at the tap, so a load that never finishes can't
    // block the button.
    NewUIManager::Instance()->AddUI("pkUITasksListPanel", UIMatchType::THeight, UiType::Full,
                                    [closed](UITasksList& list) {
                                        // A second tap may have come while the first list was loading.
                                        if (std::exchange(isOpen(), true)) return list.RemoveSelfUI();
                                        TasksManager::Instance().IsResetTime();
                                        list.Init(closed);
                                    });
}

}  // namespace wm
