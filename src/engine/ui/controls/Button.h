#pragma once

#include "engine/ui/controls/Control.h"

namespace wm {

class Button : public Control {
public:
    /// A template connects it with click="Action".
    Event<> Clicked;

    void Describe(Fields& fields) override;
    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace wm
