/*
 * Leads from the shop's front page to its products. The first panel lays out one tile for each
 * entry and a row of gift buttons, and a tile either buys the removal of ads at once or opens the
 * second panel. That panel's Init fills a grid with the products of one section. Tiles, gifts and
 * product cells subscribe to PurchaseCompleted, so a purchase made elsewhere updates them while
 * they are open.
 */
#include "lobby_ui/shop/UIShopFirstPanel.h"

#include "engine/ui/Widgets.h"
#include "frame/panels/NewUIManager.h"
#include "lobby_ui/ReportClick.h"
#include "lobby_ui/main/UIMainMenuPanelNew.h"
#include "lobby_ui/shop/packs/pkUIGiftDetailPanel.h"
#include "progress/SaveManager.h"
#include "progress/shop/GameCenterLogic.h"
#include "progress/shop/IAPGiftManager.h"
#include "widgets/buttons/ButtonMotions.h"

namespace wm {
namespace {

struct Entry {
    std::string_view title, icon, subtitle, event;
};

/// By ShopType, from 1.
constexpr std::array<Entry, 4> kEntries{
    {{"SHOP_Entry_Coin", "Shop/Gold_coin2", "UI_STORE_STITLE1", "Main_Shop_Coin"},
     {"SHOP_Entry_DIAMOND", "Shop/Diamonds3", "UI_STORE_STITLE2", "Main_Shop_Daimond"},
     {"SHOP_Entry_Life", "Shop/power_2", "UI_STORE_STITLE3", "Main_Shop_Life"},
     {"SHOP_Entry_NoAds", "Shop/ads", "UI_STORE_STITLE4", ""}}};

// Gold, type 1, is entry 0. A type of 0 would wrap round to a huge index, which at() refuses by
// throwing.
const Entry& EntryOf(ShopType type) {
    return kEntries.at(static_cast<std::size_t>(type) - 1);
}

// A gift is known by its position in the table. One beyond the end counts as not on offer, so
// there may be more buttons than gifts.
bool IsOnOffer(std::size_t gift) {
    const QuiverData_IAPC::Products gifts = QuiverData_IAPC::mGift();
    return gift < gifts.size() && !IAPGiftManager::IsBuyed(gifts[gift]->billingPoint);
}

}  // namespace

WINDMARK_COMPONENT(UIShopFirstPanel);
WINDMARK_COMPONENT(UIShopItem);
WINDMARK_COMPONENT(UIShopSecondPanel);
WINDMARK_COMPONENT(UIShopItemItem);

void UIShopFirstPanel::Describe(Fields& fields) {
    fields.Ref("Grid", Grid).Ref("GiftButtons", mGiftButtons).Action("OpenGift", [this](int index) {
        OpenGift(index);
    });
}

void UIShopFirstPanel::Init() {
    // Tiles of an earlier opening go first, or a second Init would add the same four again.
    mTiles.Clear();
    for (int type = 1; type <= std::ssize(kEntries); ++type) {
        mTiles.Add("pkShopItem", *Grid, [type](UIShopItem& tile) {
            tile.Init(ShopType{type});
            // UIShopItem::Removed ends this motion, so the tile needs a UITweenSimpleShark among
            // its children at both times.
            tile.GetObject().GetInChildren<UITweenSimpleShark>()->StartTweenAction();
        });
    }
    for (Button* gift : mGiftButtons) gift->Require<ScaleAnimation>().StartAnimation();
    RefreshGifts();
    GameCenterLogic::PurchaseCompleted().Subscribe(Opening(), [this](auto, auto) { RefreshGifts(); });
}

void UIShopFirstPanel::RefreshGifts() {
    for (std::size_t i = 0; i < mGiftButtons.size(); ++i) {
        // A bought gift stays in its place but turns grey and loses its effect.
        mGiftButtons[i]->SetGrey(!IsOnOffer(i));
        mGiftButtons[i]->GetObject().At("Effect").SetActive(IsOnOffer(i));
    }
}

void UIShopFirstPanel::OpenGift(int index) {
    // A grey button can still send its tap, so the offer is checked again here. A negative index
    // becomes a huge one in the conversion and is turned away too.
    if (!IsOnOffer(index)) return;
    NewUIManager::Instance()->AddUI("pkUIGiftDetailPanel", UIMatchType::Height, UiType::Top,
                                    [index](pkUIGiftDetailPanel& detail) { detail.Init(index); });
}

void UIShopItem::Describe(Fields& fields) {
    fields.Ref("Title", mTitle).Ref("Subtitle", mSubtitle).Ref("Icon", mIcon).Ref("Hot", mHot).Ref("Buy", mBuy);
    fields.Action("Click", [this] { Click(); });
}

void UIShopItem::Init(ShopType type) {
    mType = type;
    const Entry& entry = EntryOf(type);
    mTitle->SetKey(entry.title);
    mSubtitle->SetKey(entry.subtitle);
    mIcon->SetSprite(entry.icon);
    mIcon->SetNativeSize();
    mHot->SetActive(type == ShopType::Gold);
    Refresh();
    GameCenterLogic::PurchaseCompleted().Subscribe(Opening(), [this](auto, auto) { Refresh(); });
}

void UIShopItem::Removed() {
    GetObject().GetInChildren<UITweenSimpleShark>()->EndTweenAction();
}

void UIShopItem::Refresh() {
    // Only the tile that removes ads can sell out, since that is bought once; the other sections
    // stay open.
    const bool isSoldOut = mType == ShopType::CADS && Profile().IsNoAds();
    Require<Button>().SetInteractable(!isSoldOut);
    mBuy->SetActive(!isSoldOut);
}

void UIShopItem::Click() {
    // This tile has no page of products behind it. BuyNoAds reports its own events, which is why
    // the entry's event is empty.
    if (mType == ShopType::CADS) return BuyNoAds();
    ReportClick(EntryOf(mType).event);
    UIMainMenuPanelNew::Instance()->ChangeToTheShopSecondMode();
    NewUIManager::Instance()->AddUI("pkUIShopSecondPanel", UIMatchType::Height, UiType::Full);
}

void UIShopSecondPanel::Describe(Fields& fields) {
    fields.Ref("Grid", Grid);
}

void UIShopSecondPanel::Init(ShopType type, Action closeAction) {
    mCloseAction = std::move(closeAction);
    // Emptied first, so a further Init with another section replaces the products instead of
    // adding to them.
    mCells.Clear();
    for (const QuiverData_IAPData* product : ProductsOf(type))
        mCells.Add("pkShopItemItem", *Grid, [product](UIShopItemItem& cell) { cell.Init(*product); });
}

void UIShopItemItem::Describe(Fields& fields) {
    ProductCell::Describe(fields);
    fields.Ref("Count", Count);
}

void UIShopItemItem::Init(const QuiverData_IAPData& product) {
    // Show sets the product that ReFlashSelf reads, so it must come before the subscription below.
    // With this stem, a lives product with icon 2 uses "Shop/power_2".
    Show(product, "power_");
    Count->SetNumber(product.number);
    Count->SetActive(product.ifNumber);
    // The old amount is hidden unless there is a sale, along with the red line that Show controls.
    OrgCount->SetActive(product.sale);
    GameCenterLogic::PurchaseCompleted().Subscribe(Opening(), [this](auto, auto) { ReFlashSelf(); });
}

}  // namespace wm
