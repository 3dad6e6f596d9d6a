#pragma once

#include "config/tables/TableHolder.h"

namespace wm {

/// A product of the shop.
struct QuiverData_IAPData {
    int id = 0;
    float price = 0;
    std::string name;  ///< The product's identity, and the language key of its title.
    int number = 0;
    bool sale = false;
    int saleNumber = 0;  ///< The plain amount; the rest of `number` shows as the extra.
    int discount = 0;
    std::uint8_t productType = 0;
    std::string billingPoint;  ///< The key under which a bought gift pack is remembered.
    int icon = 0;
    std::uint8_t type = 0;  ///< A `QuiverData_IAPC::ShopType`.
    bool popular = false;
    bool point = false;       ///< Shows the information line.
    std::string information;  ///< The language key of a tip that takes the plain amount's place.
    bool ifNumber = false;    ///< Shows the extra amount.
    WM_COLUMNS(id, price, name, number, sale, saleNumber, discount, productType, billingPoint, icon, type, popular,
               point, information, ifNumber)
};

struct QuiverData_IAPC : TableHolder<QuiverData_IAPData> {
    enum class ShopType { Gold = 1, Dimond = 2, Life = 3, ADS = 4, SUB = 5, PLATE = 6, GIFT = 7 };
    using Products = std::vector<const QuiverData_IAPData*>;

    /// The life products that give something other than a number of lives.
    static constexpr std::string_view kInfiniteEnergy = "Infinite Energy";
    static constexpr std::string_view kIncreaseMaximum = "Increase 10 Maximum";
    static constexpr std::string_view kThreeDaysEnergy = "3 Days Unlimited Energy";
    /// A gift product's id less this is the id of its pack.
    static constexpr int kGiftPackOffset = 22;

    static const Table<QuiverData_IAPData>& mIaps() { return Rows(); }
    static Products mGolds() { return OfType(ShopType::Gold); }
    static Products mDimonds() { return OfType(ShopType::Dimond); }
    static Products mLifes() { return OfType(ShopType::Life); }
    static Products mRemoveADS() { return OfType(ShopType::ADS); }
    static Products mSubscription() { return OfType(ShopType::SUB); }
    static Products mPlate() { return OfType(ShopType::PLATE); }
    static Products mGift() { return OfType(ShopType::GIFT); }

    /// Nothing for gift packs and for unknown types.
    static std::optional<Products> GetArcheriesByType(ShopType type);
    static const QuiverData_IAPData* GetDataByItemName(std::string_view name);
    static const QuiverData_IAPData* GetDataByItemID(int id);

private:
    static Products OfType(ShopType type);
};

struct PackGiftData {
    int id = 0;
    int number = 0;
    WM_COLUMNS(id, number)
};

struct PackInfoData {
    int packID = 0;
    std::string packName;
    int packNumber = 0;
    std::vector<PackGiftData> PackGiftsInfo;
    std::string packIcon;
    float packPrice = 0;
    WM_COLUMNS(packID, packName, packNumber, PackGiftsInfo, packIcon, packPrice)
};

struct PackInfoDataC : TableHolder<PackInfoData> {
    static const Table<PackInfoData>& mRewards() { return Rows(); }
};

}  // namespace wm
