/*
 * Answers what an item id is called, which picture it has and which currency it stands for.
 * Equipment is looked up first, then the tables for other items, and an id that neither knows
 * gives an empty result instead of an error.
 */
#include "lobby_ui/rewards/Items.h"

#include "config/language/StrUtil.h"
#include "config/tables/EquipmentTables.h"
#include "config/tables/ItemId.h"
#include "config/tables/SignInRewardC.h"
#include "engine/ui/graphics/Image.h"

namespace wm {
namespace {

/// In the order of ShowType.
constexpr std::array kCurrencies{ItemId::kCoins, ItemId::kDiamonds, ItemId::kLives};

}  // namespace

std::string Items::Name(int itemId) {
    if (const IEquipmentBaseInfo* piece = EquipmentTables::Find(itemId)) return StrUtil::GetText(piece->name);
    // Only the three currencies have a name besides equipment. Icon is wider and covers the whole
    // prop table.
    return CurrencyOf(itemId) ? SignInRewardC::GetRewardName(itemId) : "";
}

std::string Items::Icon(int itemId) {
    if (const IEquipmentBaseInfo* piece = EquipmentTables::Find(itemId))
        return fmt::format("{}/{}", piece->IconFlod(), piece->iconName);
    const IdForPropData* prop = IdForPropC::mIdForProp().Find(itemId);
    return prop ? "Shop/" + prop->iconName : "";
}

std::string Items::RarityBadge(const IEquipmentBaseInfo& piece) {
    return "Common2/" + piece.rare;
}

void Items::ShowIcon(Image& image, std::string_view sprite) {
    // Without a sprite the image is switched off, so a reused cell does not keep its last icon.
    image.SetEnabled(!sprite.empty());
    if (!sprite.empty()) image.SetSprite(sprite);
}

std::optional<UICoinFlyImgTop::ShowType> Items::CurrencyOf(int itemId) {
    const auto found = std::ranges::find(kCurrencies, itemId);
    if (found == kCurrencies.end()) return std::nullopt;
    // The place in the list is the enum value: diamonds stand at index 1 and give the ShowType of
    // value 1.
    return static_cast<UICoinFlyImgTop::ShowType>(found - kCurrencies.begin());
}

int Items::IdOf(UICoinFlyImgTop::ShowType currency) {
    // A value outside the list throws, since `at` checks the range.
    return kCurrencies.at(static_cast<std::size_t>(currency));
}

TurnplateRewardData Items::Prize(int itemId, int number) {
    return {.rewardid = itemId, .number = number, .type = TurnplateRewardC::CheckTypeByID(itemId)};
}

}  // namespace wm
