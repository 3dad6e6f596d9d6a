#pragma once

#include "config/tables/ShopTables.h"
#include "frame/panels/UIBase.h"
#include "progress/shop/ShopGuideManager.h"

namespace wm {

class Button;
class Image;
class Label;

/// The products of a section of the shop; none for a type that is no section.
QuiverData_IAPC::Products ProductsOf(ShopType section);
/// Grants the product that removes the ads.
void BuyNoAds();

/// What the cells of both generations of the shop do alike: they show a product, and a tap grants it.
class ProductCell : public UIBase {
public:
    /// Greys a lives product once lives are unlimited for ever.
    void ReFlashSelf();
    void CloseSelf() { RemoveSelfUI(); }

    void Describe(Fields& fields) override;

protected:
    /// `lifeIconStem` is what the sprites of the lives products begin with.
    void Show(const QuiverData_IAPData& product, std::string_view lifeIconStem);

    Handle<Label> OrgCount;
    Handle<Object> RedLine;

private:
    void Buy();

    const QuiverData_IAPData* minfo = nullptr;
    Handle<Label> TopLable, BonusCountText, Cost, InfoText;
    Handle<Image> Icon;
    Handle<Object> HuaIcon;
    Handle<Button> ImgBG;
};

/// A product of the shop page.
class pkUIShopIAPCell : public ProductCell {
public:
    using UIBase::Init;
    void Init(const QuiverData_IAPData& product);

    void Describe(Fields& fields) override;

private:
    Handle<Label> extraCount, mTotal;
    Handle<Image> numberIcon, mCard;
    Handle<Object> greenTipView, mPlainAmount;
    /// By the product's type, from 1.
    std::vector<std::string> mCards;
};

}  // namespace wm
