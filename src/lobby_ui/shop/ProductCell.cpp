/*
 * Draws a product of the shop and buys it on a tap. Show fills in what both kinds of cell share
 * and remembers the product, which ReFlashSelf and Buy then work from, so it has to run before
 * either. Each kind of cell has an Init that calls Show first and adds its own parts. The product
 * is kept as a pointer, so it must outlive the cell.
 */
#include "lobby_ui/shop/ProductCell.h"

#include "config/language/StrUtil.h"
#include "config/reader/TextValues.h"
#include "engine/ui/Widgets.h"
#include "frame/panels/NewUIManager.h"
#include "frame/util/NumberManager.h"
#include "lobby_ui/ReportClick.h"
#include "progress/SaveManager.h"
#include "progress/shop/GameCenterLogic.h"
#include "widgets/dialogs/UIInComePanel.h"

namespace wm {
namespace {

bool IsA(ShopType section, const QuiverData_IAPData& product) {
    return product.type == static_cast<int>(section);
}

// Whatever is neither gold nor diamonds gets the third value, so this suits only products of the
// three sections.
template <class T>
T ByCurrency(const QuiverData_IAPData& product, T coins, T diamonds, T lives) {
    return IsA(ShopType::Gold, product) ? coins : IsA(ShopType::Diamond, product) ? diamonds : lives;
}

/// Whether the product is an amount, which can fly into the currency bar.
bool IsAmount(const QuiverData_IAPData& product) {
    using Shop = QuiverData_IAPC;
    // These three are told apart by name because their type does not set them off from other
    // products.
    return product.name != Shop::kInfiniteEnergy && product.name != Shop::kIncreaseMaximum &&
           product.name != Shop::kThreeDaysEnergy;
}

}  // namespace

WINDMARK_COMPONENT(pkUIShopIAPCell);

// An empty list for other types lets a caller loop over the result without a check.
QuiverData_IAPC::Products ProductsOf(ShopType section) {
    switch (section) {
        case ShopType::Gold: return QuiverData_IAPC::mGolds();
        case ShopType::Diamond: return QuiverData_IAPC::mDimonds();
        case ShopType::Power: return QuiverData_IAPC::mLifes();
        default: return {};
    }
}

void BuyNoAds() {
    ReportClick("Main_Shop_NoAds_Click");
    ReportClick("Main_Shop_NoAds");
    // The list must hold a product, or at() throws; its first entry is the one bought.
    GameCenterLogic::Purchase(QuiverData_IAPC::mRemoveADS().at(0)->name);
}

void ProductCell::Describe(Fields& fields) {
    fields.Ref("TopLable", TopLable).Ref("Icon", Icon).Ref("Cost", Cost).Ref("InfoText", InfoText).Ref("ImgBG", ImgBG);
    fields.Ref("HuaIcon", HuaIcon).Ref("BonusCountText", BonusCountText);
    fields.Ref("OrgCount", OrgCount).Ref("RedLine", RedLine).Action("Buy", [this] { Buy(); });
}

void ProductCell::Show(const QuiverData_IAPData& product, std::string_view lifeIconStem) {
    minfo = &product;
    TopLable->SetKey(product.name);
    HuaIcon->SetActive(product.sale);
    RedLine->SetActive(product.sale);
    BonusCountText->SetText(fmt::format("+{}%", product.discount));
    OrgCount->SetText(fmt::format(" {} ", GroupDigits(product.saleNumber)));
    InfoText->SetActive(product.point);
    InfoText->SetText(StrUtil::GetText(product.information));
    // The type is spelled out because two literals and a string_view would not deduce to one T.
    // Gold with icon 2 gives "Shop/Gold_coin2".
    const auto stem = ByCurrency<std::string_view>(product, "Gold_coin", "Diamonds", lifeIconStem);
    Icon->SetSprite(fmt::format("Shop/{}{}", stem, product.icon));
    // Has to follow SetSprite, since the size is taken from the sprite just set.
    Icon->SetNativeSize();
    Cost->SetText("$  " + FormatDecimal(product.price));
    ReFlashSelf();
}

void ProductCell::ReFlashSelf() {
    // Coins and diamonds stay on sale; only lives lose their use. Greying the icon is for show,
    // and the button is what stops the tap.
    const bool isUseless = IsA(ShopType::Power, *minfo) && Player().GetPlayerBuyInfiniteEnergy();
    Icon->SetGrey(isUseless);
    ImgBG->SetInteractable(!isUseless);
}

void ProductCell::Buy() {
    // The purchase rebuilds the page, and this cell with it.
    const QuiverData_IAPData& product = *minfo;
    ReportClick(ByCurrency(product, "Main_Shop_Coin_Click", "Main_Shop_Daimond_Click", "Main_Shop_Life_Click"));
    GameCenterLogic::Purchase(product.name);
    // The callback may run after this cell is gone, so it captures the product and not the cell.
    NewUIManager::Instance()->AddUI("pkUIInComePanel", UIMatchType::Height, UiType::Top,
                                    [&product](UIInComePanel& income) { income.Init(product, {}, IsAmount(product)); });
}

void pkUIShopIAPCell::Describe(Fields& fields) {
    ProductCell::Describe(fields);
    fields.Ref("extraCount", extraCount).Ref("numberIcon", numberIcon).Ref("greenTipView", greenTipView);
    fields.Ref("Total", mTotal).Ref("PlainAmount", mPlainAmount).Ref("Card", mCard).Value("Cards", mCards);
}

void pkUIShopIAPCell::Init(const QuiverData_IAPData& product) {
    Show(product, "shop_power_");
    // Types count from 1 and the cards from 0, so type 3 takes mCards[2]. A missing card makes
    // at() throw.
    mCard->SetSprite(mCards.at(product.type - 1));
    numberIcon->SetSprite(ByCurrency(product, "Common/gold", "Common/IconDiamond", "Shop/power_s"));
    // The extra is what the sale adds: 120 now against 100 before shows 20.
    extraCount->SetText(StrUtil::FormatText("SHOP_EXTRA", product.number - product.saleNumber));
    extraCount->SetActive(product.ifNumber);

    // A tip takes the place of the amounts. Without one the plain amount shows, joined by the
    // total if the product is on sale.
    const bool hasTip = !product.information.empty();
    greenTipView->SetActive(hasTip);
    mPlainAmount->SetActive(!hasTip);
    mTotal->SetActive(product.sale && !hasTip);
    mTotal->SetText(NumberManager::GetNum(product.number));
}

}  // namespace wm
