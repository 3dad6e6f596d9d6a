/*
 * Subscribes to every button below the object and shows one of two views: "DailyRewardBG" brings
 * up fs_Signobj and "FreeCashBG" fs_VDobj. Buttons with other names change nothing, so renaming
 * either object in the scene breaks the switch.
 */
#include "lobby_ui/rewards/sign_in/SignUI.h"

#include "engine/ui/Widgets.h"

namespace wm {

WINDMARK_COMPONENT(SignUI);

void SignUI::Describe(Fields& fields) {
    fields.Ref("fs_Signobj", fs_Signobj).Ref("fs_VDobj", fs_VDobj);
}

void SignUI::Awake() {
    for (Button* button : GetObject().GetAllInChildren<Button>())
        button->Clicked.Subscribe(this, [this, button] { on_ButtonClick(button->GetObject()); });
    if (Canvas* canvas = Get<Canvas>()) canvas->SetOwnSorting(true);
}

void SignUI::on_ButtonClick(const Object& button) {
    const bool isDaily = button.Name() == "DailyRewardBG";
    if (!isDaily && button.Name() != "FreeCashBG") return;
    fs_Signobj->SetActive(isDaily);
    fs_VDobj->SetActive(!isDaily);
}

}  // namespace wm
