#pragma once

#include "frame/panels/Popup.h"
#include "lobby_ui/rewards/CellList.h"

namespace wm {

/// The day's tasks, those that can be collected first.
class UITasksList : public Popup {
public:
    using Popup::Init;
    /// `closeAction` runs however the list is closed.
    void Init(Action closeAction);
    void Removed() override { RunOnce(mClickClose); }
    void UpdateTasksList();
    void ClickBtn_CloseTasksListButton() { RemoveSelfUI(); }
    /// Highlights one row.
    void ClickItem(const Object& row);

    void Describe(Fields& fields) override;

private:
    Handle<Object> TasksList;
    CellList li_TaskItems;
    Action mClickClose;
};

}  // namespace wm
