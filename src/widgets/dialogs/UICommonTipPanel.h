#pragma once

#include "frame/panels/Popup.h"
#include "frame/panels/UiType.h"

namespace wm {

class Label;

/// The shared message box: a title, a text and one button.
class UICommonTipPanel : public Popup {
public:
    /// Opens a plain message whose button only closes it.
    static void Show(UIMatchType canvas, std::string title, std::string info, std::string button, Action ok = {});

    using Popup::Init;
    /// The three texts are language keys; one that is no key shows as it is.
    void Init(std::string_view topText, std::string_view info, std::string_view btnText, Action btnClickOK = {},
              bool IsShark = false, Action btnClickClose = {}, bool showClose = false);
    void Removed() override;
    void BtnClickOK() { CloseAfter(BtnClickOk); }
    void CloseSelf() { CloseAfter(BtnClickClose); }
    void Describe(Fields& fields) override;

private:
    void CloseAfter(Action& action);

    Handle<Label> TopText, Info, BtnText;
    Handle<Object> BtnOK, BtnClose;
    Action BtnClickOk, BtnClickClose;
};

}  // namespace wm
