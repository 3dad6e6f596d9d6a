/*
 * Fills a reward pop-up with a won piece and its texts, and tells the opener when the button has
 * closed it. Init chooses what the showcase turns, sets the labels and scales the panel in; the
 * opener sets CallBackAction separately.
 */
#include "lobby_ui/equipment/UIRewardEquipmentAlertPanel.h"

#include "engine/ui/Widgets.h"
#include "lobby_ui/equipment/UIEquipmentShow.h"

namespace wm {
namespace {

constexpr float kAppearSeconds = 0.3f;
constexpr int kFirstIdPastEquipment = 24000;

}  // namespace

WINDMARK_COMPONENT(UIRewardEquipmentAlertPanel);

void UIRewardEquipmentAlertPanel::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields.Ref("titleText", titleText).Ref("descriptionText", descriptionText).Ref("Showcase", mShowcase);
    fields.Ref("buttonText", buttonText).Ref("nameText", nameText);
    fields.Action("CloseButtonClick", [this] { CloseButtonClick(); });
}

void UIRewardEquipmentAlertPanel::Init(int equipmentID, std::string_view title, std::string_view description,
                                       std::string_view button, std::string_view name) {
    // Only ids below the limit are looked up in the equipment tables: 23999 still is, while 24000
    // leaves the showcase empty and shows just the texts.
    if (equipmentID < kFirstIdPastEquipment) {
        const EquipmentType type = EquipmentTables::NearestType(equipmentID);
        mShowcase->Set3DBow(EquipmentTables::Get(type, equipmentID)->prefabName, type);
    } else {
        mShowcase->Set3DBow("", EquipmentType::None);
    }
    titleText->SetText(title);
    descriptionText->SetText(description);
    buttonText->SetText(button);
    nameText->SetText(name);
    ScaleIn(kAppearSeconds);
}

void UIRewardEquipmentAlertPanel::CloseButtonClick() {
    // The action depends on ScaleOut returning true; CloseSelf scales out without running it.
    if (ScaleOut()) RunOnce(CallBackAction);
}

}  // namespace wm
