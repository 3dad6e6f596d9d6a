/*
 * Lists a wheel's prizes in rows, highest id first. A row is filled as a plain line with no
 * amount, then given the prize's count, and finally switched to its equipment look if the item is
 * found in the equipment tables.
 */
#include "lobby_ui/wheels/UILuckyWheelRulePanel.h"

#include <fmt/format.h>

#include "config/tables/EquipmentTables.h"
#include "engine/ui/Widgets.h"
#include "lobby_ui/rewards/Items.h"

namespace wm {

WINDMARK_COMPONENT(UILuckyWheelRulePanel);
WINDMARK_COMPONENT(UILuckyWheelRuleItem);

void UILuckyWheelRulePanel::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields.Ref("mContent", mContent).Action("BtnClickClose", [this] { BtnClickClose(); });
}

void UILuckyWheelRulePanel::Init(TurnplateRewardC::Prizes datas) {
    HoldBlur();
    ScaleIn();
    mContent->SetAnchoredPosition({});
    // datas is the panel's own copy, so sorting it leaves the caller's list alone. Ids 3, 9, 5
    // come out as 9, 5, 3.
    std::ranges::stable_sort(datas, std::greater(), &TurnplateRewardData::id);
    mRows.Clear();
    for (int index = 0; const TurnplateRewardData* prize : datas) {
        // The place is fixed when the lambda is made, so it holds whenever the row is filled in.
        mRows.Add("pkUILuckyWheelRuleItem", *mContent,
                  [prize, place = index++](UILuckyWheelRuleItem& row) { row.Init(*prize, place); });
    }
}

void UILuckyWheelRuleItem::Describe(Fields& fields) {
    fields.Ref("mIcon", mIcon).Ref("mName", mName).Ref("mCount", mCount).Ref("GaryBG", GaryBG);
    fields.Ref("EquipmentInfo", EquipmentInfo).Ref("EquipQuality", EquipQuality).Ref("mEffect", mEffect);
    fields.Value("TextYellowColor", TextYellowColor).Value("TextGrayColor", TextGrayColor);
}

void UILuckyWheelRuleItem::Init(const TurnplateRewardData& data, int index) {
    CheckIcon(data);
    // Must follow CheckIcon, whose ShowPlain resets the stripe to that of row 0. Rows 1, 3 and 5
    // then show GaryBG.
    SetBGColor(index);
}

void UILuckyWheelRuleItem::ShowPlain(std::string_view icon, std::string_view name) {
    Items::ShowIcon(*mIcon, icon);
    mName->SetText(name);
    mCount->SetText("");
    SetBGColor(0);
    SetEquipmentShowState(false);
}

void UILuckyWheelRuleItem::CheckIcon(const TurnplateRewardData& data) {
    ShowPlain(Items::Icon(data.rewardid), Items::Name(data.rewardid));
    mCount->SetText(fmt::format("×{}", data.number));
    if (const IEquipmentBaseInfo* piece = EquipmentTables::Find(data.rewardid)) {
        SetEquipmentShowState(true);
        EquipQuality->SetSprite(Items::RarityBadge(*piece));
        EquipQuality->SetNativeSize();
    }
}

void UILuckyWheelRuleItem::SetTextColor(bool ShowYellow) {
    for (const auto& label : {mName, mCount}) label->SetColor(ShowYellow ? TextYellowColor : TextGrayColor);
}

void UILuckyWheelRuleItem::SetEquipmentShowState(bool IsEquipment) {
    SetTextColor(IsEquipment);
    // A piece of equipment hides its count and shows the EquipmentInfo block and the effect
    // instead.
    mCount->SetActive(!IsEquipment);
    EquipmentInfo->SetActive(IsEquipment);
    mEffect->SetActive(IsEquipment);
}

}  // namespace wm
