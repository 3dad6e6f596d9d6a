#pragma once

#include "engine/scene/Component.h"

namespace wm {

/// Switches between two views by the name of the button below it that was pressed.
class SignUI : public Component {
public:
    void on_ButtonClick(const Object& button);
    void Describe(Fields& fields) override;

private:
    void Awake() override;

    Handle<Object> fs_Signobj, fs_VDobj;
};

}  // namespace wm
