#pragma once

#include "frame/panels/Popup.h"

namespace wm {

class Label;
class UIEquipmentShow;

/// Announces a piece of equipment that the player has won. Its template is "pkUIRewardEquipmentAlertPanel".
class UIRewardEquipmentAlertPanel : public Popup {
public:
    using Popup::Init;
    /// The texts are shown as they are.
    void Init(int equipmentID, std::string_view title, std::string_view description, std::string_view button,
              std::string_view name);
    void Removed() override { CallBackAction = nullptr; }
    void CloseButtonClick();
    void CloseSelf() { ScaleOut(); }

    void Describe(Fields& fields) override;

    /// Run by the button, if the opener sets it.
    Action CallBackAction;

private:
    Handle<Label> titleText, descriptionText, buttonText, nameText;
    Handle<UIEquipmentShow> mShowcase;
};

}  // namespace wm
