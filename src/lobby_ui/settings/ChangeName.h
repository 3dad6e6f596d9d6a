#pragma once

#include "engine/scene/Component.h"

namespace wm {

class Label;
class TextInput;

/// The name on the profile panel, and the view in which the player types another.
class ChangeName : public Component {
public:
    void Init();
    void ShowChangeNameobj();
    /// Saves what was typed, unless that is nothing.
    void ChangeNames();

    void Describe(Fields& fields) override;

    /// Runs after a change of name.
    Action ReFlashTopName;

private:
    void ShowNameNull(bool empty);

    Handle<TextInput> inputField;
    Handle<Label> showField, fs_Placeholder;
    Handle<Object> fs_ChangeNameobj, fs_HintText, fs_OK, fs_NoOk;
};

}  // namespace wm
