#pragma once

#include "config/tables/ShopTables.h"

namespace wm::IAPGiftManager {

inline constexpr std::string_view ShopBuyedGiftsKey = "ShopBuyedGifts";

/// Grants a gift product's pack, which always removes the ads too.
void ShopBuySuccess(const QuiverData_IAPData& product);
/// Gives a piece of equipment, or its price when the player owns it already.
void UnlockEquipment(int equipmentID);
void SaveBuyedKey(std::string_view billingPoint);
/// Any part of a bought pack's billing point counts, so none may lie inside another.
bool IsBuyed(std::string_view billingPoint);

}  // namespace wm::IAPGiftManager
