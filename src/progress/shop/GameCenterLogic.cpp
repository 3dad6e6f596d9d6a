/*
 * Carries a purchase from the request to the granted goods. `Purchase` makes an order id and
 * raises a shared event; the component, subscribed since its start, looks the product up by name
 * and grants it according to its type. Marking the player as paying, granting and reporting follow
 * in that order. A purchase made before the component has started reaches no handler here.
 */
#include "progress/shop/GameCenterLogic.h"

#include "config/reader/TextValues.h"
#include "config/tables/ItemId.h"
#include "engine/core/Log.h"
#include "progress/Outlets.h"
#include "progress/SaveManager.h"
#include "progress/shop/IAPGiftManager.h"
#include "progress/shop/SubscribeManager.h"

namespace wm {
namespace {

// Shared and not a member, so the static `Purchase` can raise the event without an instance.
struct Till {
    Event<std::string_view, std::string_view> completed;
    int orders = 0;
};

}  // namespace

WINDMARK_COMPONENT(GameCenterLogic);

void GameCenterLogic::Purchase(std::string_view productId) {
    // The running count keeps two orders of the same millisecond apart: at 5000 ms, the first and
    // second would be "5000-1" and "5000-2".
    const std::string orderId = fmt::format("{}-{}", Now().sinceEpoch.milliseconds, ++Shared<Till>().orders);
    PurchaseCompleted()(productId, orderId);
}

Event<std::string_view, std::string_view>& GameCenterLogic::PurchaseCompleted() {
    return Shared<Till>().completed;
}

void GameCenterLogic::Start() {
    if (Instance().Get() != this) return;  // a second copy would grant everything twice
    PurchaseCompleted().Subscribe(this, std::bind_front(&GameCenterLogic::PurchaseCall, this));
}

void GameCenterLogic::PurchaseCall(std::string_view productId, std::string_view orderId) {
    Log::Info("IAP:购买成功>>> 购买商品ID：{0}，购买成订单号：{1}", productId, orderId);
    const QuiverData_IAPData* product = QuiverData_IAPC::GetDataByItemName(productId);
    // An unknown product stops here, before the player is marked as paying.
    if (!product) return Log::Error("IAP <<< 发放失败，未查到商品：商品名称：{0}，订单号:{1}.", productId, orderId);

    // Spans the payer mark as well as the goods, so the two are written under one transaction.
    const Prefs::Transaction granted(GetPrefs());
    Profile().SetPayUser();
    Grant(*product);
    Outlets::Attribute(EAttributionDottingType::iap_buysuccess,
                       {{product->name, fmt::format("price:{0},oder{1}", FormatDecimal(product->price), orderId)}});
}

void GameCenterLogic::Grant(const QuiverData_IAPData& product) {
    using enum QuiverData_IAPC::ShopType;
    // A type that matches no case grants nothing, though the player is already marked as paying by
    // then.
    switch (QuiverData_IAPC::ShopType{product.type}) {
        case Gold: Profile().AddCurrency(ItemId::kCoins, product.number, false); break;
        case Dimond:
            Log::Info("{}", product.number);
            Profile().AddCurrency(ItemId::kDiamonds, product.number, false);
            break;
        case Life: GrantLives(product); break;
        case ADS: Profile().SetNoAds(); break;
        case SUB: SubscribeManager::SetSubscribeStatus(SubscribeManager::kActive); break;
        case GIFT: IAPGiftManager::ShopBuySuccess(product); break;
        case PLATE: break;  // the wheel grants its own prize
    }
}

// The special products share the type `Life` and are told apart by name alone. Only the last
// branch uses the product's number, so for the others that number has no effect.
void GameCenterLogic::GrantLives(const QuiverData_IAPData& product) {
    constexpr int kMaximumIncrease = 10;
    SaveManager& profile = Profile();
    if (product.name == QuiverData_IAPC::kInfiniteEnergy) {
        profile.SaveBuyInfiniteEnergy();
    } else if (product.name == QuiverData_IAPC::kIncreaseMaximum) {
        // The maximum must change before the refill, which would otherwise work with the old one.
        profile.SetPlayerMaximumLife(kMaximumIncrease);
        profile.FillLives(true);
    } else if (product.name == QuiverData_IAPC::kThreeDaysEnergy) {
        profile.SaveBuyThreeDaysEnergy();
    } else {
        profile.SetPlayerLife(product.number, false);
    }
}

}  // namespace wm
