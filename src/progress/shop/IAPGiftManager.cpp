/*
 * Hands out the contents of a bought gift pack and remembers which packs were bought. Each gift is
 * either equipment or an amount of a currency, told apart by its id, and equipment already owned
 * turns into its price. Bought packs are kept as one text of billing points.
 */
#include "progress/shop/IAPGiftManager.h"

#include <fmt/format.h>

#include "config/tables/ItemId.h"
#include "engine/core/Text.h"
#include "progress/Outlets.h"
#include "progress/SaveManager.h"

namespace wm::IAPGiftManager {

void ShopBuySuccess(const QuiverData_IAPData& product) {
    // A product id is the pack's id plus a fixed offset. Without a matching pack nothing is
    // granted, not even the removal of ads.
    const PackInfoData* pack = PackInfoDataC::mRewards().Find(product.id - QuiverData_IAPC::kGiftPackOffset);
    if (!pack) return;
    const Prefs::Transaction granted(GetPrefs());
    Profile().SetNoAds();
    SaveBuyedKey(product.billingPoint);
    for (const PackGiftData& gift : pack->PackGiftsInfo) {
        if (gift.id > ItemId::kEquipmentRange) {
            UnlockEquipment(gift.id);
        } else {
            Profile().AddCurrency(gift.id, gift.number, true);
        }
    }
}

void UnlockEquipment(int equipmentID) {
    PlayerUnlockEquipmentSaveData& owned = Player().UnlockEquipmentSaveData;
    if (!owned.CheckEquipmentHas(equipmentID)) return owned.AddUnlockEquipment(equipmentID);
    const IEquipmentBaseInfo* piece = EquipmentTables::Find(equipmentID);
    if (!piece) return;
    for (const auto& [itemId, price] :
         {std::pair(ItemId::kCoins, piece->goldPrice), {ItemId::kDiamonds, piece->diamondPrice}}) {
        // Both prices are paid back, so a piece priced in coins and diamonds returns both.
        Profile().AddCurrency(itemId, price, true);
        Outlets::ReportRefund(itemId, price);
    }
}

void SaveBuyedKey(std::string_view billingPoint) {
    // Appends without looking for duplicates: after "a" and "b" the text is ";a;b".
    GetPrefs().SetString(ShopBuyedGiftsKey,
                         fmt::format("{};{}", GetPrefs().GetString(ShopBuyedGiftsKey), billingPoint));
}

/// The list is ";" and a key for each pack, and a key may begin another one.
bool IsBuyed(std::string_view billingPoint) {
    const std::string bought = GetPrefs().GetString(ShopBuyedGiftsKey);
    // An empty billing point is refused first, as it would match the empty piece before the
    // leading ";".
    return !billingPoint.empty() && std::ranges::count(Split(bought, ';'), billingPoint) > 0;
}

}  // namespace wm::IAPGiftManager
