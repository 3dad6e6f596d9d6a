/*
 * Shows the player's name and lets the player type a new one in a view that opens over it. Every
 * attempt to confirm goes through ChangeNames, which turns back empty text and otherwise saves,
 * closes the view through Init and calls ReFlashTopName if it is set.
 */
#include "lobby_ui/settings/ChangeName.h"

#include "engine/ui/Widgets.h"
#include "engine/ui/controls/TextInput.h"
#include "progress/SaveManager.h"

namespace wm {

WINDMARK_COMPONENT(ChangeName);

void ChangeName::Describe(Fields& fields) {
    fields.Ref("inputField", inputField).Ref("showField", showField).Ref("fs_Placeholder", fs_Placeholder);
    fields.Ref("fs_ChangeNameobj", fs_ChangeNameobj).Ref("fs_HintText", fs_HintText);
    fields.Ref("fs_OK", fs_OK).Ref("fs_NoOk", fs_NoOk);
    fields.Action("ShowChangeNameobj", [this] { ShowChangeNameobj(); })
        .Action("HideChangeNameobj", [this] { fs_ChangeNameobj->SetActive(false); })
        .Action("isNameNull", [this] { ShowNameNull(inputField->Text().empty()); })
        .Action("ChangeNames", [this] { ChangeNames(); });
}

void ChangeName::Init() {
    fs_ChangeNameobj->SetActive(false);
    showField->SetText(Profile().GetPlayerName());
}

void ChangeName::ShowChangeNameobj() {
    fs_ChangeNameobj->SetActive(true);
    inputField->SetText("");
    inputField->Focus();
    const std::string& name = Profile().GetPlayerName();
    // The current name serves as the placeholder, and the prompt to enter one stands in when there
    // is none yet.
    name.empty() ? fs_Placeholder->SetKey("Info_TEXT_EnterName") : fs_Placeholder->SetText(name);
    // The field is empty at this point, yet the hint stays hidden until the player leaves it so.
    ShowNameNull(false);
}

void ChangeName::ShowNameNull(bool empty) {
    // Passing false leaves the placeholder alone, which keeps the name that ShowChangeNameobj put
    // there.
    if (empty) fs_Placeholder->SetKey("Info_TEXT_EnterName");
    fs_HintText->SetActive(empty);
    fs_NoOk->SetActive(empty);
    fs_OK->SetActive(!empty);
}

void ChangeName::ChangeNames() {
    const std::string name = inputField->Text();
    if (name.empty()) return ShowNameNull(true);
    Profile().SetPlayerName(name);
    // Only filled while it is still empty, so later changes leave the first entry as it is.
    if (Profile().ChangeNames.empty()) Profile().SaveChangeName(name);
    Init();
    if (ReFlashTopName) ReFlashTopName();
}

}  // namespace wm
