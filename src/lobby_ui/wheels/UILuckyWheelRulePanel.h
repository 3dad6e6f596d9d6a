#pragma once

#include "config/tables/WheelTables.h"
#include "frame/panels/Popup.h"
#include "lobby_ui/rewards/CellList.h"

namespace wm {

class Image;
class Label;

/// Lists every prize that a wheel can give.
class UILuckyWheelRulePanel : public Popup {
public:
    using Popup::Init;
    void Init(TurnplateRewardC::Prizes datas);
    void BtnClickClose() { RemoveSelfUI(); }

    void Describe(Fields& fields) override;

private:
    Handle<Object> mContent;
    CellList mRows;
};

/// One line of a list of prizes.
class UILuckyWheelRuleItem : public Component {
public:
    void Init(const TurnplateRewardData& data, int index);
    /// A line for something that is no item, and has no amount.
    void ShowPlain(std::string_view icon, std::string_view name);

    void Describe(Fields& fields) override;

private:
    void CheckIcon(const TurnplateRewardData& data);
    void SetBGColor(int index) { GaryBG->SetActive(index % 2 == 1); }
    void SetTextColor(bool ShowYellow);
    void SetEquipmentShowState(bool IsEquipment);

    Handle<Image> mIcon, EquipQuality;
    Handle<Label> mName, mCount;
    Handle<Object> GaryBG, EquipmentInfo, mEffect;
    Color TextYellowColor, TextGrayColor;
};

}  // namespace wm
