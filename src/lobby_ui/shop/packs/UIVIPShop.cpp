/*
 * Builds the list of gift packs in three layers: the popup adds a row for each pack, and a row
 * adds a cell for each of its contents. Pack ids start at 1 and travel down through the layers,
 * choosing the product, the contents and the look. A purchase goes back up through the rebuild
 * action that the popup gave the row, which makes the whole list anew from the purchase records. A
 * tap on an equipment cell opens the comparison popup instead.
 */
#include "lobby_ui/shop/packs/UIVIPShop.h"

#include "config/reader/TextValues.h"
#include "config/tables/EquipmentTables.h"
#include "config/tables/RewardTables.h"
#include "engine/core/Log.h"
#include "engine/ui/Widgets.h"
#include "frame/audio/AudioManager.h"
#include "frame/panels/NewUIManager.h"
#include "frame/util/TimeTool.h"
#include "lobby_ui/rewards/Items.h"
#include "lobby_ui/shop/packs/UIGoodsShow.h"
#include "progress/shop/GameCenterLogic.h"
#include "progress/shop/IAPGiftManager.h"
#include "progress/shop/PackManager.h"

namespace wm {
namespace {

constexpr int kLookCount = 3;
/// The countdown runs two seconds beyond 23:59:59.
constexpr TimeSpan kOfferEnd = TimeSpan::FromDays(1) + TimeSpan::FromSeconds(1);

// Ids count from 1 and the product list from 0, so pack 1 is entry 0.
const QuiverData_IAPData& ProductOf(int packId) {
    return *QuiverData_IAPC::mGift().at(packId - 1);
}

/// Packs beyond the third look like the third.
void Dress(int packId, Image& ground, std::string_view spriteStem, Graphic& accent, const std::vector<Color>& colors) {
    // Sprite numbers run against the ids: pack 1 gets sprite 3 and pack 3 gets sprite 1. Pack 5 is
    // clamped to look 3, so it also gets sprite 1 and the third colour.
    const int look = std::clamp(packId, 1, kLookCount);
    ground.SetSprite(fmt::format("VIPShop/{}{}", spriteStem, kLookCount + 1 - look));
    accent.SetColor(colors.at(look - 1));
}

std::string_view KindName(EquipmentType type) {
    if (type == EquipmentType::Bow) return "EQUIPPAGE_BOWTYPE_NAME";
    return type == EquipmentType::Arrow ? "EQUIPPAGE_ARROWTYPE_NAME" : "EQUIPPAGE_SIGHTTYPE_NAME";
}

}  // namespace

WINDMARK_COMPONENT(UIVIPShop);
WINDMARK_COMPONENT(UIPackList);
WINDMARK_COMPONENT(UIGoodsItem);

void BuyPack(const QuiverData_IAPData& product) {
    // The purchase record is looked up by billing point, but the purchase itself is started by
    // product name.
    if (!IAPGiftManager::IsBuyed(product.billingPoint)) GameCenterLogic::Purchase(product.name);
    Log::Info("点击购买");
}

void UIVIPShop::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields.Ref("mC1", mC1).Action("ClickCloseButton", [this] { ClickCloseButton(); });
}

void UIVIPShop::Init() {
    HoldBlur();
    ScaleIn();
    Refresh();
}

void UIVIPShop::Refresh() {
    mPackResList.Clear();
    mC1->SetAnchoredPosition({});
    // Counting down puts the pack with the highest id first: three packs are added as 3, 2, 1.
    // With no packs the loop adds nothing.
    for (auto id = static_cast<int>(PackManager::Instance().GetPackList().size()); id > 0; --id) {
        mPackResList.Add("pkPackList", *mC1, [this, id](UIPackList& pack) {
            pack.Init(id, IAPGiftManager::IsBuyed(ProductOf(id).billingPoint), WhileOpen([this] { Refresh(); }));
        });
    }
}

void UIPackList::Describe(Fields& fields) {
    fields.Ref("mBGImg", mBGImg).Ref("mTopTitleText", mTopTitleText).Value("TitleColors", mTitleColors);
    fields.Ref("mLastTimeImg", mLastTimeImg).Ref("mLastTimeText", mLastTimeText).Ref("LateBuy", LateBuy);
    fields.Ref("mBuyButton", mBuyButton).Ref("mBuyText", mBuyText).Ref("mC2", mC2).Action("Buy", [this] { Buy(); });
}

void UIPackList::Init(int packId, bool isBought, Action rebuild) {
    UpdataShop = std::move(rebuild);
    SetData(packId, isBought);
}

void UIPackList::SetData(int packId, bool isBought) {
    const PackInfoData& pack = PackInfoDataC::mRewards()[packId];
    iapData = &ProductOf(packId);
    Dress(packId, *mBGImg, "vip_pack", *mTopTitleText, mTitleColors);
    mTopTitleText->SetKey(iapData->name);
    mBuyText->SetText("$" + FormatDecimal(pack.packPrice));
    mBuyButton->SetActive(!isBought);
    mLastTimeImg->SetActive(!isBought);
    LateBuy->SetActive(isBought);
    if (!isBought) LateTime();

    // The inner lambda copies the pointer and the id, because a cell may arrive after this method
    // has returned. The content it points to must stay in place until then.
    const auto add = [&](const PackGiftData* content) {
        mGoodResList.Add("pkGoodsItem", *mC2, [=](UIGoodsItem& item) { item.SetData(content, packId); });
    };
    mGoodResList.Clear();
    // The null content becomes the cell for the removal of the ads and comes first, so a pack with
    // three contents shows four cells.
    add(nullptr);
    for (const PackGiftData& content : pack.PackGiftsInfo) add(&content);
}

void UIPackList::LateTime() {
    // At 23:59:59 there are still 2 seconds left. At midnight the time of day drops to 0 and the
    // countdown starts again from 86401 seconds.
    mLastTimeText->SetText(TimeTool::GetTimeString((kOfferEnd - Now().TimeOfDay()).TotalSeconds()));
    Invoke("LateTime", 1, [this] { LateTime(); });
}

void UIPackList::Buy() {
    BuyPack(*iapData);
    PlayAudio(AudioEnum::pkaudio_uiBuy);
    // The rebuild clears the list that holds this row, so it comes last and nothing touches the
    // row afterwards.
    RunOnce(UpdataShop);
}

void UIGoodsItem::Describe(Fields& fields) {
    fields.Ref("mGoodName", mGoodName).Ref("mGoodsNum", mGoodsNum).Ref("mGoodsIcon", mGoodsIcon).Ref("mBGImg", mBGImg);
    fields.Ref("mIsEquip", mIsEquip).Ref("mLevel", mLevel).Ref("mLine", mLine).Value("LineColors", mLineColors);
    fields.Action("ClickItem", [this] { ClickItem(); });
}

void UIGoodsItem::SetData(const PackGiftData* content, int packId) {
    Dress(packId, *mBGImg, "vip_di", *mLine, mLineColors);
    // The lookup sorts contents into three cases: a match is equipment, with a badge and a tap; a
    // content without a match is a currency, with a number; no content at all is the removal of
    // the ads, with neither.
    equipInfo = content ? EquipmentTables::Find(content->id) : nullptr;
    mIsEquip->SetActive(equipInfo);
    mGoodsNum->SetActive(content && !equipInfo);
    Require<Button>().SetInteractable(equipInfo);
    if (equipInfo) return ShowEquipment();
    if (content) return ShowCurrency(*content);
    Items::ShowIcon(*mGoodsIcon, "Shop/ads");
    mGoodName->SetKey("SHOP_ENTRY_NOADS");
}

void UIGoodsItem::ShowCurrency(const PackGiftData& content) {
    const VIPDailyRewardData* look = VIPDailyRewardC::mRewards().Find(content.id);
    // An icon from the daily reward table goes before the general icon of the item.
    Items::ShowIcon(*mGoodsIcon, look ? "Shop/" + look->iconName : Items::Icon(content.id));
    mGoodName->SetText(Items::Name(content.id));
    mGoodsNum->SetNumber(content.number);
}

void UIGoodsItem::ShowEquipment() {
    Items::ShowIcon(*mGoodsIcon, Items::Icon(equipInfo->id));
    mGoodName->SetKey(KindName(equipInfo->Type()));
    mLevel->SetSprite(Items::RarityBadge(*equipInfo));
}

void UIGoodsItem::ClickItem() {
    if (!equipInfo) return;
    // The callback copies the pointer to the piece instead of using this cell, which a rebuild of
    // the list may have removed before the popup arrives.
    NewUIManager::Instance()->AddUI("GoodsShop", UIMatchType::THeight, UiType::Top,
                                    [piece = equipInfo](UIGoodsShow& comparison) { comparison.Init(*piece); });
}

}  // namespace wm
