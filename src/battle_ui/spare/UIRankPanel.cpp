/*
 * Saves the display name from the text field, either through the bound ChangeName action or when
 * the field loses focus; both read the text as it stands at that moment.
 */
#include "battle_ui/spare/UIRankPanel.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Widgets.h"
#include "engine/ui/controls/TextInput.h"
#include "frame/panels/EventTriggerListener.h"
#include "frame/pool/PoolManager.h"
#include "progress/SaveManager.h"

namespace wm {

WINDMARK_COMPONENT(UIRankPanel);

void UIRankPanel::Describe(Fields& fields) {
    fields.Ref("PlayerName", PlayerName).Ref("NextRankText", NextRankText);
    fields.Action("ChangeName", [this] { ChangeName(PlayerName->Text()); }).Action("CloseSelf", [this] {
        CloseSelf();
    });
}

void UIRankPanel::Start() {
    // An edit also ends when the finger goes elsewhere.
    EventTriggerListener::Get(PlayerName->GetObject()).onDeselect = [this](Object&) { ChangeName(PlayerName->Text()); };
}

// One edit can arrive through both the action and the deselect, so saving the same name twice must
// do no harm.
void UIRankPanel::ChangeName(std::string_view name) {
    Profile().SaveChangeName(name);
}

void UIRankPanel::ReflashRank() {
    NextRankText->SetText("");
}

void UIRankPanel::CloseSelf() {
    PoolManager::Instance()->RetrunPrefab(&GetObject());
}

}  // namespace wm
