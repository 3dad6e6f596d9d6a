#pragma once

#include "frame/panels/UIBase.h"
#include "lobby_ui/rewards/CellList.h"
#include "progress/shop/ShopGuideManager.h"

namespace wm {

class Label;
class ScrollView;

/// The shop page: the offer to remove the ads, then diamonds, coins and lives.
class pkUIShopPanel : public UIBase {
public:
    void Init() override;
    void Removed() override { RunOnce(removeAction); }
    /// Scrolls to that section, if the page has it.
    void ShowGoodsType(ShopType type);
    void ReloadData();

    void Describe(Fields& fields) override;

    /// Run when the page closes.
    Action removeAction;

private:
    void ScrollToType();

    Handle<ScrollView> scrollView;
    CellList sectionArray;
    ShopType showType = ShopType::Diamond;
};

/// The products of one currency under a title.
class pkUIShopIAPSectionView : public UIBase {
public:
    using UIBase::Init;
    void Init(ShopType type);
    void CloseShopSecondPanel() { RemoveSelfUI(); }
    ShopType Type() const { return mtype; }
    bool IsFilled() const { return itemArray.IsComplete(); }

    void Describe(Fields& fields) override;

private:
    Handle<Label> titleText;
    Handle<Object> Grid;
    ShopType mtype = ShopType::Non;
    CellList itemArray;
};

/// The offer to remove the ads.
class pkUIShopIAPNoAdsView : public Component {
public:
    void InitText();
    void Describe(Fields& fields) override;

private:
    Handle<Label> priceText;
};

}  // namespace wm
