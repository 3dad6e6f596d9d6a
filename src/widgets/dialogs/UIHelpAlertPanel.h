#pragma once

#include "frame/panels/Popup.h"

namespace wm {

class Label;

/// A page of rules.
class UIHelpAlertPanel : public Popup {
public:
    using Popup::Init;
    /// The texts are shown as they are.
    void Init(std::string_view title, std::string_view contentTitle, std::string_view content);
    void Removed() override { CloseAction = nullptr; }
    void CloseButtonClick();
    bool CloseSelf();
    void Describe(Fields& fields) override;

    /// Run by the close button, if the opener sets it.
    Action CloseAction;

private:
    Handle<Label> titleText, contentTitleText, contentText;
};

}  // namespace wm
