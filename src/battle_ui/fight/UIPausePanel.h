#pragma once

#include "frame/panels/Popup.h"

namespace wm {

class Label;

/// Resume or leave. A stage stands still meanwhile; a versus battle goes on.
class UIPausePanel : public Popup {
public:
    /// What a pause button does. Outside play, that is nothing.
    static void Open();

    void Init() override;
    void Removed() override;
    void Describe(Fields& fields) override;

private:
    void Leave();

    Handle<Label> MainInfo;
};

}  // namespace wm
