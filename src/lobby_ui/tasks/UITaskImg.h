#pragma once

#include "frame/panels/UIBase.h"

namespace wm {

class Image;

/// The lobby's button for the daily tasks, with a badge that tells how they stand.
class UITaskImg : public UIBase {
public:
    /// Whether a task list is open.
    static bool& isOpen();

    void Init() override;
    void Removed() override;
    void Refresh();
    void Show_TaskList();

    void Describe(Fields& fields) override;

private:
    Handle<Image> IsAccomplish, IsReceive;
};

}  // namespace wm
