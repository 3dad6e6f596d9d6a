#pragma once

#include "config/tables/WheelTables.h"
#include "widgets/currency/UICoinFlyImgTop.h"

namespace wm {

struct IEquipmentBaseInfo;

/// How the reward panels name and picture an item id. Sprites are named "Atlas/name".
namespace Items {

/// Translated; empty for an unknown item.
std::string Name(int itemId);
/// Empty for an unknown item.
std::string Icon(int itemId);
std::string RarityBadge(const IEquipmentBaseInfo& piece);
/// Shows the sprite, or nothing for an empty name.
void ShowIcon(Image& image, std::string_view sprite);

/// Nothing for what is no currency.
std::optional<UICoinFlyImgTop::ShowType> CurrencyOf(int itemId);
int IdOf(UICoinFlyImgTop::ShowType currency);

/// A prize that comes from no wheel's table.
TurnplateRewardData Prize(int itemId, int number);

}  // namespace Items

}  // namespace wm
