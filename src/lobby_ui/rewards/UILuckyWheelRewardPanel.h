#pragma once

#include <map>
#include "config/tables/WheelTables.h"
#include "lobby_ui/rewards/BorrowedModels.h"
#include "widgets/currency/UICoinFlyImgTop.h"

namespace wm {

struct IEquipmentBaseInfo;

/// Shows what was just won and, on confirm, flies what was paid into the currency bar. Its opener has granted it.
class UILuckyWheelRewardPanel : public UIBase {
public:
    using ShowType = UICoinFlyImgTop::ShowType;

    using UIBase::Init;
    /// `EquipmentCount` is what was paid in place of a piece that the player owned already.
    void Init(const TurnplateRewardData& Reward, ShowType FlyType, int EquipmentCount, bool isFly,
              UIMatchType UImatchtype);
    /// Something else that came with the prize.
    void AddExtra(int itemId, int amount);
    void Removed() override;
    void BtnOK();
    void ReTurnSelf() { RemoveSelfUI(); }
    void CheckType() {}

    void Describe(Fields& fields) override;

    /// Run once, when the player has confirmed and the flight is over.
    Action ReflashNowWheel;

private:
    void ShowCurrency(const TurnplateRewardData& reward);
    void ShowEquipment(const IEquipmentBaseInfo& piece);
    void FlyNext();

    Handle<Image> ShowImage, mRarity;
    Handle<Label> RewardCount, Txt_EquipmentName, mNote;
    Handle<Object> Content, mCostPanel, mEquipmentPanel, mRefund, mExtra;
    BorrowedModels EquipmentShowedPrefabs;
    /// The amounts that have yet to fly.
    std::map<ShowType, int> mFlights;
    UIMatchType mUImatchtype = UIMatchType::Height;
};

}  // namespace wm
