/*
 * Finds shop products in the packaged table by type, name or id, handing out pointers to its rows.
 */
#include "config/tables/ShopTables.h"

namespace wm {

std::optional<QuiverData_IAPC::Products> QuiverData_IAPC::GetArcheriesByType(ShopType type) {
    // Only 1 to 6 pass, so GIFT, which is 7, gives no value, while a valid type without products
    // gives an empty list.
    if (type < ShopType::Gold || type > ShopType::PLATE) return std::nullopt;
    return OfType(type);
}

const QuiverData_IAPData* QuiverData_IAPC::GetDataByItemName(std::string_view name) {
    return Rows().First([name](const QuiverData_IAPData& product) { return product.name == name; });
}

const QuiverData_IAPData* QuiverData_IAPC::GetDataByItemID(int id) {
    return Rows().First([id](const QuiverData_IAPData& product) { return product.id == id; });
}

QuiverData_IAPC::Products QuiverData_IAPC::OfType(ShopType type) {
    return Rows().Where([type](const QuiverData_IAPData& product) { return ShopType{product.type} == type; });
}

}  // namespace wm
