#pragma once

#include "engine/scene/Component.h"

namespace wm {

class Label;

struct DialogBoxData {
    using DiologBoxChoose = std::function<void(int answer)>;

    /// A button without a text is left out.
    std::string title_text, btnA_text, btnB_text;
    DiologBoxChoose _DiologBoxChoose;
};

/// A question with two buttons. The first answers 1; the second and the close button answer 2.
class DialogBox : public Component {
public:
    void SetDialogBox(DialogBoxData data);
    void Describe(Fields& fields) override;

private:
    void Answer(int answer);

    Handle<Label> Txt_Title, Txt_BtnA, Txt_BtnB;
    Handle<Object> Btn_A, Btn_B;
    DialogBoxData _dialogBoxData;
};

}  // namespace wm
