#include "widgets/dialogs/DialogBox.h"

#include "engine/ui/Widgets.h"

namespace wm {

WINDMARK_COMPONENT(DialogBox);

void DialogBox::Describe(Fields& fields) {
    fields.Ref("Txt_Title", Txt_Title)
        .Ref("Txt_BtnA", Txt_BtnA)
        .Ref("Txt_BtnB", Txt_BtnB)
        .Ref("Btn_A", Btn_A)
        .Ref("Btn_B", Btn_B);
    fields.Action("Answer", [this](int answer) { Answer(answer); });
}

/// The template's row centres a button that stands alone.
void DialogBox::SetDialogBox(DialogBoxData data) {
    SetActive(true);
    Txt_Title->SetText(data.title_text);
    Txt_BtnA->SetText(data.btnA_text);
    Txt_BtnB->SetText(data.btnB_text);
    Btn_A->SetActive(!data.btnA_text.empty());
    Btn_B->SetActive(!data.btnB_text.empty());
    _dialogBoxData = std::move(data);
}

void DialogBox::Answer(int answer) {
    // Hidden first, so that the answer may ask the next question.
    SetActive(false);
    if (const auto choose = _dialogBoxData._DiologBoxChoose) choose(answer);
}

}  // namespace wm
