#pragma once

#include "lobby_ui/rewards/CellList.h"
#include "lobby_ui/shop/ProductCell.h"

namespace wm {

// The older shop, which the lobby no longer opens: a page of entries, and a page of goods behind each.

class UIShopFirstPanel : public UISingleton<UIShopFirstPanel> {
public:
    void Init() override;
    void Describe(Fields& fields) override;

private:
    void RefreshGifts();
    void OpenGift(int index);

    Handle<Object> Grid;
    std::vector<Handle<Button>> mGiftButtons;
    CellList mTiles;
};

/// An entry: coins, diamonds, lives or no ads.
class UIShopItem : public UIBase {
public:
    using UIBase::Init;
    void Init(ShopType type);
    void Removed() override;
    void Describe(Fields& fields) override;

private:
    void Refresh();
    void Click();

    ShopType mType = ShopType::Non;
    Handle<Label> mTitle, mSubtitle;
    Handle<Image> mIcon;
    Handle<Object> mHot, mBuy;
};

class UIShopSecondPanel : public UIBase {
public:
    using UIBase::Init;
    void Init(ShopType type, Action closeAction);
    void Removed() override { RunOnce(mCloseAction); }
    void CloseShopSecondPanel() { RemoveSelfUI(); }
    void Describe(Fields& fields) override;

private:
    Handle<Object> Grid;
    CellList mCells;
    Action mCloseAction;
};

class UIShopItemItem : public ProductCell {
public:
    using UIBase::Init;
    void Init(const QuiverData_IAPData& product);
    void Describe(Fields& fields) override;

private:
    Handle<Label> Count;
};

}  // namespace wm
