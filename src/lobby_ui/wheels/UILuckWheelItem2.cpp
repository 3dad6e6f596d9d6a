/*
 * Charges for a spin of the diamond wheel. A press uses up a stored free chance if there is one
 * and otherwise takes diamonds, and in both cases the cost is settled before the shared code draws
 * the prize. A player who cannot pay is sent to the shop's diamond page, with a callback that
 * opens this wheel again.
 */
#include "lobby_ui/wheels/UILuckWheelItem2.h"

#include "config/tables/ConstConfig.h"
#include "config/tables/ItemId.h"
#include "engine/ui/Widgets.h"
#include "frame/GameDataCenter.h"
#include "lobby_ui/main/UIMainMenuPanelNew.h"
#include "platform/analytics/GameDotting.h"
#include "progress/SaveManager.h"
#include "progress/shop/ShopGuideManager.h"
#include "progress/shop/SubscribeManager.h"

namespace wm {

WINDMARK_COMPONENT(UILuckWheelItem2);

void UILuckWheelItem2::Describe(Fields& fields) {
    UIWheelBase::Describe(fields);
    fields.Ref("mVIPShower", mVIPShower).Ref("mNoVIPShower", mNoVIPShower);
}

void UILuckWheelItem2::Init() {
    UIWheelBase::Init();
    mCost = ConstConfig::mData().diamondTurnPlateCost;
    BtnCostText->SetNumber(mCost);
    SetBtnCostText();
}

void UILuckWheelItem2::SetBtnCostText() {
    const bool isFree = SubscribeManager::IsSubscribed() && Profile().GetDiaFreeWheelChance() > 0;
    mVIPShower->SetActive(isFree);
    mNoVIPShower->SetActive(!isFree);
}

void UILuckWheelItem2::PayAndPlay() {
    GameDataCenter::Instance()->IsGMWheelPlay ? WheelStartToPlay(SpinKind::Cheat) : CheckPlayerDia();
}

void UILuckWheelItem2::CheckPlayerDia() {
    if (Profile().GetDiaFreeWheelChance() > 0) {
        Profile().AddOneChanceToTheDiamondWheel(-1);
        SetBtnCostText();
        return WheelStartToPlay(SpinKind::Free);
    }
    // With a cost of 100, a player holding exactly 100 still spins, and one with 99 goes to the
    // shop.
    if (Player().PlayerDiamond < mCost) return OpenTheShopSecondPanel();

    constexpr int kSpentOnWheel = 2;
    Profile().AddCurrency(ItemId::kDiamonds, -mCost, true);
    GameDotting::Instance()->SetDotting(EGameDottingType::CurrencyCost, "2", kSpentOnWheel, mCost);
    WheelStartToPlay(SpinKind::Diamonds);
}

void UILuckWheelItem2::OpenTheShopSecondPanel() {
    // The window closes before the shop is shown. The callback captures nothing, so it does not
    // depend on this wheel still being there.
    GetObject().GetInParents<UILuckWheelPanel>()->ReturnSelf();
    UIMainMenuPanelNew::Instance()->ChangeToShopModel(
        ShopType::Diamond, [] { UILuckWheelPanel::Open(WheelType::DiamondWheel, UiType::Top); });
}

}  // namespace wm
