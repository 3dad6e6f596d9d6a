/*
 * Builds the shop page as a column of sections in one scroll view and can scroll to a given
 * currency. ReloadData clears the column and adds it again from the player's purchases, both on
 * opening and after a completed purchase. Sections and their cells arrive with a delay, so a
 * request to scroll is stored and tried again until everything is in place.
 */
#include "lobby_ui/shop/pkUIShopPanel.h"

#include "config/reader/TextValues.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Widgets.h"
#include "engine/ui/layout/ScrollView.h"
#include "lobby_ui/shop/ProductCell.h"
#include "progress/SaveManager.h"
#include "progress/shop/GameCenterLogic.h"

namespace wm {
namespace {

constexpr float kScrollDelay = 0.1f;

}  // namespace

WINDMARK_COMPONENT(pkUIShopPanel);
WINDMARK_COMPONENT(pkUIShopIAPSectionView);
WINDMARK_COMPONENT(pkUIShopIAPNoAdsView);

void pkUIShopPanel::Describe(Fields& fields) {
    fields.Ref("scrollView", scrollView);
}

void pkUIShopPanel::Init() {
    // Movement left from an earlier scroll would carry the content away from the top again.
    scrollView->StopMovement();
    scrollView->Content().SetAnchoredPosition({});
    GameCenterLogic::PurchaseCompleted().Subscribe(Opening(), [this](auto, auto) { ReloadData(); });
    ReloadData();
}

void pkUIShopPanel::ReloadData() {
    Object& container = scrollView->Content();
    sectionArray.Clear();
    if (!Profile().IsNoAds())
        sectionArray.Add("pkUIShopIAPNoAdsView", container, [](pkUIShopIAPNoAdsView& offer) { offer.InitText(); });
    for (const ShopType type : {ShopType::Diamond, ShopType::Gold, ShopType::Power}) {
        // Lives have nothing to sell once the player owns infinite energy, so a later scroll to
        // that section finds nothing.
        if (type == ShopType::Power && Player().GetPlayerBuyInfiniteEnergy()) continue;
        sectionArray.Add("pkUIShopIAPSectionView", container,
                         [type](pkUIShopIAPSectionView& section) { section.Init(type); });
    }
}

void pkUIShopPanel::ShowGoodsType(ShopType type) {
    showType = type;
    // The wait gives the cells time to arrive. ScrollToType comes back here with the same type
    // every 0.1 seconds while they are incomplete.
    Invoke("ScrollToType", kScrollDelay, [this] { ScrollToType(); });
}

void pkUIShopPanel::ScrollToType() {
    const auto sections = sectionArray.All<pkUIShopIAPSectionView>();
    // Until the last cell has arrived, the sections still grow.
    if (!sectionArray.IsComplete() || !std::ranges::all_of(sections, &pkUIShopIAPSectionView::IsFilled))
        return ShowGoodsType(showType);

    const auto found = std::ranges::find(sections, showType, &pkUIShopIAPSectionView::Type);
    if (found == sections.end()) return;
    // Positions and sizes are read just below, so the layout has to be brought up to date first.
    Shared<Interface>().LayOut();
    const Object& section = (*found)->GetObject();
    Object& content = scrollView->Content();
    // The position is taken as the section's centre, with y falling downwards. A centre at -700
    // and a height of 400 give a top edge at 500. If the content is 1500 high and the view 1100,
    // the scroll stops at 400, so no gap opens below the last section.
    const float top = -(section.LocalPosition().y + section.Size().y / 2);
    const float end = std::max(0.f, content.Size().y - scrollView->GetObject().Size().y);
    scrollView->StopMovement();
    content.SetAnchoredPosition({0, std::min(top, end)});
}

void pkUIShopIAPSectionView::Describe(Fields& fields) {
    fields.Ref("titleText", titleText).Ref("Grid", Grid);
}

void pkUIShopIAPSectionView::Init(ShopType type) {
    // The type is kept because the page searches its sections by it when scrolling.
    mtype = type;
    if (type == ShopType::Gold) titleText->SetKey("SHOP_ENTRY_COIN");
    if (type == ShopType::Diamond) titleText->SetKey("SHOP_ENTRY_DIAMOND");
    if (type == ShopType::Power) titleText->SetKey("SHOP_ENTRY_LIFE");
    itemArray.Clear();
    for (const QuiverData_IAPData* product : ProductsOf(type))
        itemArray.Add("pkUIShopIAPCell", *Grid, [product](pkUIShopIAPCell& cell) { cell.Init(*product); });
}

void pkUIShopIAPNoAdsView::Describe(Fields& fields) {
    fields.Ref("priceText", priceText).Action("Buy", [] { BuyNoAds(); });
}

void pkUIShopIAPNoAdsView::InitText() {
    priceText->SetText("$ " + FormatDecimal(QuiverData_IAPC::mRemoveADS().at(0)->price));
}

}  // namespace wm
