#pragma once

#include "config/tables/ShopTables.h"
#include "engine/scene/Singleton.h"

namespace wm {

/// Grants the goods of a completed purchase.
class GameCenterLogic : public Singleton<GameCenterLogic> {
public:
    /// Buys the product of that name. The game takes no payments, so the purchase completes at once.
    static void Purchase(std::string_view productId);
    /// Raised with the product's name and the order's id.
    static Event<std::string_view, std::string_view>& PurchaseCompleted();

    void PurchaseCall(std::string_view productId, std::string_view orderId);

private:
    void Start() override;
    static void Grant(const QuiverData_IAPData& product);
    static void GrantLives(const QuiverData_IAPData& product);
};

}  // namespace wm
