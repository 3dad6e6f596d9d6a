/*
 * Fills a pop-up with one row per daily task. A refresh updates the state of each task, then has
 * the list sorted, then rebuilds the rows, so the order on screen follows fresh states. It runs on
 * opening and again when the tasks manager signals a change while the pop-up is open.
 */
#include "lobby_ui/tasks/UITasksList.h"

#include "lobby_ui/tasks/UITaskItem.h"
#include "progress/daily/TasksManager.h"

namespace wm {

WINDMARK_COMPONENT(UITasksList);

void UITasksList::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields.Ref("TasksList", TasksList);
    fields.Action("ClickBtn_CloseTasksListButton", [this] { ClickBtn_CloseTasksListButton(); });
}

void UITasksList::Init(Action closeAction) {
    HoldBlur();
    ScaleIn();
    mClickClose = std::move(closeAction);
    TasksManager::Instance().upDateTasksList.Subscribe(Opening(), [this] { UpdateTasksList(); });
    UpdateTasksList();
}

void UITasksList::UpdateTasksList() {
    TasksManager& manager = TasksManager::Instance();
    const std::vector<DailyTasksData*>& tasks = DailyTaskSaveData::Instance().list_Task;
    for (DailyTasksData* task : tasks) manager.TasksStateDetection(*task);
    manager.SortList();

    li_TaskItems.Clear();
    for (DailyTasksData* task : tasks) {
        li_TaskItems.Add("pkUITaskItem", *TasksList, [this, task](UITaskItem& row) {
            row.SetData(*task);
            row.CallBaceClickGo = WhileOpen([this] { ClickBtn_CloseTasksListButton(); });
        });
    }
}

void UITasksList::ClickItem(const Object& row) {
    // Rows are compared by address, so the row passed in lights up and the others go dark.
    for (UITaskItem* item : li_TaskItems.All<UITaskItem>()) item->Highlight(&item->GetObject() == &row);
}

}  // namespace wm
