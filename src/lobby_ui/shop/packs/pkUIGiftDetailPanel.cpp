/*
 * Shows one gift pack as rows borrowed from the lucky wheel's rules, with a title, a price and a
 * button to buy. Init takes a place counted from 0 and derives from it the product, the background
 * and the pack's contents. Buying hands the product to BuyPack and then leaves by the same way as
 * the close button.
 */
#include "lobby_ui/shop/packs/pkUIGiftDetailPanel.h"

#include "config/language/StrUtil.h"
#include "config/reader/TextValues.h"
#include "engine/ui/Widgets.h"
#include "frame/audio/AudioManager.h"
#include "lobby_ui/rewards/Items.h"
#include "lobby_ui/shop/packs/UIVIPShop.h"
#include "lobby_ui/wheels/UILuckyWheelRulePanel.h"

namespace wm {
namespace {

constexpr float kOpenSeconds = 0.3f;
constexpr std::string_view kRow = "pkUILuckyWheelRuleItem";

}  // namespace

WINDMARK_COMPONENT(pkUIGiftDetailPanel);
WINDMARK_COMPONENT(pkUIGiftInfoCell);

void pkUIGiftDetailPanel::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields.Ref("containerPanel", containerPanel).Ref("backgroundImage", backgroundImage);
    fields.Ref("titleText", titleText).Ref("buyTitleText", buyTitleText);
    fields.Action("CloseButtonClick", [this] { CloseButtonClick(); }).Action("Buy", [this] { Buy(); });
}

void pkUIGiftDetailPanel::Init(int index) {
    iapData = QuiverData_IAPC::mGift().at(index);
    // The place counts from 0, but backgrounds and pack ids count from 1: index 0 reads product 0,
    // background 1 and the contents of pack 1.
    backgroundImage->SetSprite(fmt::format("Shop/gift_bg_{}", index + 1));
    titleText->SetKey(iapData->name);
    buyTitleText->SetText(FormatDecimal(iapData->price) + "$");

    containers.Clear();
    containers.Add(kRow, *containerPanel,
                   [](UILuckyWheelRuleItem& row) { row.ShowPlain("Shop/ads", StrUtil::GetText("SHOP_ENTRY_NOADS")); });
    for (int place = 0; const PackGiftData& content : PackInfoDataC::mRewards()[index + 1].PackGiftsInfo) {
        // The content and its place are copied, since the row may be filled after the loop has
        // moved on. Places start at 0 with the first content; the row for the ads above has none.
        containers.Add(kRow, *containerPanel, [content, at = place++](UILuckyWheelRuleItem& row) {
            row.Init(Items::Prize(content.id, content.number), at);
        });
    }
    ScaleIn(kOpenSeconds);
    PlayAudio(AudioEnum::pkaudio_uiPopUp);
}

void pkUIGiftDetailPanel::CloseButtonClick() {
    // The sound depends on ScaleOut returning true, so a call that it turns down stays silent.
    if (ScaleOut()) PlayAudio(AudioEnum::pkaudio_uiBackWard);
}

void pkUIGiftDetailPanel::Buy() {
    BuyPack(*iapData);
    CloseButtonClick();
}

void pkUIGiftInfoCell::Describe(Fields& fields) {
    fields.Ref("iconImage", iconImage).Ref("titleText", titleText);
    fields.Ref("equipmentLevelContainer", equipmentLevelContainer).Ref("levelImage", levelImage);
}

void pkUIGiftInfoCell::Init(std::string_view icon, std::string_view text, const IEquipmentBaseInfo* equipment) {
    iconImage->SetSprite(icon);
    titleText->SetText(text);
    equipmentLevelContainer->SetActive(equipment);
    // Without equipment the badge's container is already hidden, so its image is left as it was.
    if (!equipment) return;
    levelImage->SetSprite(Items::RarityBadge(*equipment));
    levelImage->SetNativeSize();
}

}  // namespace wm
