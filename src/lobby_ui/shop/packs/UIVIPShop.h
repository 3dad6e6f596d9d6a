#pragma once

#include "config/tables/ShopTables.h"
#include "frame/panels/Popup.h"
#include "lobby_ui/rewards/CellList.h"

namespace wm {

class Image;
class Label;
struct IEquipmentBaseInfo;

/// Grants a gift pack, unless it has been bought before.
void BuyPack(const QuiverData_IAPData& product);

/// The list of the gift packs.
class UIVIPShop : public Popup {
public:
    void Init() override;
    void Refresh();
    void ClickCloseButton() { RemoveSelfUI(); }
    void Describe(Fields& fields) override;

private:
    Handle<Object> mC1;
    CellList mPackResList;
};

/// One pack, with its contents and the time that today's offer has left.
class UIPackList : public UIBase {
public:
    using UIBase::Init;
    void Init(int packId, bool isBought, Action rebuild);
    void Describe(Fields& fields) override;

private:
    void SetData(int packId, bool isBought);
    void LateTime();
    void Buy();

    Handle<Image> mBGImg;
    Handle<Label> mTopTitleText, mLastTimeText, mBuyText;
    Handle<Object> mLastTimeImg, LateBuy, mBuyButton, mC2;
    /// By pack id, from 1.
    std::vector<Color> mTitleColors;
    const QuiverData_IAPData* iapData = nullptr;
    CellList mGoodResList;
    Action UpdataShop;
};

/// One of a pack's contents. A tap on a piece of equipment compares it with the one in use.
class UIGoodsItem : public Component {
public:
    /// Without a content, it stands for the removal of the ads.
    void SetData(const PackGiftData* content, int packId);
    void ClickItem();
    void Describe(Fields& fields) override;

private:
    void ShowCurrency(const PackGiftData& content);
    void ShowEquipment();

    Handle<Label> mGoodName, mGoodsNum;
    Handle<Image> mGoodsIcon, mBGImg, mLevel, mLine;
    Handle<Object> mIsEquip;
    /// By pack id, from 1.
    std::vector<Color> mLineColors;
    const IEquipmentBaseInfo* equipInfo = nullptr;
};

}  // namespace wm
