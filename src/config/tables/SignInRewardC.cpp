/*
 * Sorts an item id into a kind by its range, then uses that kind as an index into small arrays of
 * names, atlases, sprites and positions. Equipment names and icons come from the equipment tables
 * instead.
 */
#include "config/tables/SignInRewardC.h"

#include <array>

#include "config/language/StrUtil.h"
#include "config/tables/EquipmentTables.h"
#include "config/tables/ItemId.h"

namespace wm {
namespace {

// The order matters: each value is an index into the arrays below, and comparisons with `Lives`
// tell currencies from the rest.
enum Kind { Coins, Diamonds, Lives, Bow, Arrow, Sight, Other };

// Counts the range ends that are not above the id, so an id equal to an end belongs to the next
// kind: 11999 gives Coins and 12000 Diamonds. Everything from 14000 to 21999 counts as Bow, and
// 24000 upwards, such as 31201, as Other.
Kind KindOf(int itemId) {
    using namespace ItemId;
    constexpr std::array kEnds{kDiamondRange, kLifeRange, kCurrencyEnd, kArrowRange, kSightRange, kEquipmentEnd};
    return static_cast<Kind>(std::ranges::upper_bound(kEnds, itemId) - kEnds.begin());
}

}  // namespace

std::string SignInRewardC::GetRewardName(int itemId) {
    constexpr std::array kKeys{"Reward_TEXT_Coins", "Reward_TEXT_Dim", "Reward_TEXT_Life"};
    if (const Kind kind = KindOf(itemId); kind <= Lives) return StrUtil::GetText(kKeys[kind]);
    const IEquipmentBaseInfo* piece = EquipmentTables::Find(itemId);
    return piece ? piece->name : "";
}

std::string SignInRewardC::GetEquipmentIconName(int itemId) {
    const IEquipmentBaseInfo* piece = EquipmentTables::Find(itemId);
    return piece ? piece->iconName : "";
}

std::string_view SignInRewardC::GetIconSpriteAtlas(int itemId) {
    constexpr std::array kAtlases{"Shop", "Shop", "Shop", "Equip_G", "Equip_J", "Equip_M", "Equips"};
    return kAtlases[KindOf(itemId)];
}

int SignInRewardC::GetRewardShowType(int itemId) {
    if (const Kind kind = KindOf(itemId); kind <= Lives) return kind;
    const IEquipmentBaseInfo* piece = EquipmentTables::Get(EquipmentTables::NearestType(itemId), itemId);
    return piece->CostType() == EquipmentCostType::Diamond ? Diamonds : Coins;
}

std::string_view SignInRewardC::GetGiftAnimateIcon(int itemId) {
    constexpr std::array kSprites{"Shop/Gold_coin3", "Shop/Diamonds3",  "Shop/power_2",   "SignIn/gong_icon",
                                  "SignIn/gj_icon",  "SignIn/mzq_icon", "Shop/Gold_coin3"};
    return kSprites[KindOf(itemId)];
}

std::string_view SignInRewardC::GetAnimateIconName(int itemId) {
    constexpr std::array kSprites{"Common/gold", "Common/IconDiamond", "Shop/power_1"};
    // Every kind past Lives is capped to it and shares its sprite.
    return kSprites[std::min(KindOf(itemId), Lives)];
}

int SignInRewardC::GetRewardDotType(int itemId) {
    // Gives 1, 2 and 3 for the currencies and 4 for everything else.
    return std::min(KindOf(itemId), Bow) + 1;
}

Vec3 SignInRewardC::GetAnimateIconTargetPosition(int itemId) {
    constexpr std::array kAcross{-0.3f, 0.1f, 0.3f};
    return {kAcross[std::min(KindOf(itemId), Lives)], 3, 0};
}

}  // namespace wm
