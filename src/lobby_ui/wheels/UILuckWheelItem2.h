#pragma once

#include "lobby_ui/wheels/UIWheelBase.h"

namespace wm {

/// The diamond wheel: a spin costs diamonds, or one of the free chances that VIP gives.
class UILuckWheelItem2 : public UIWheelBase {
public:
    UILuckWheelItem2() : UIWheelBase(WheelType::DiamondWheel) {}

    void Init() override;
    void Describe(Fields& fields) override;

private:
    void PayAndPlay() override;
    /// Spins for a chance or else for diamonds; a player with neither is led to the shop.
    void CheckPlayerDia();
    void SetBtnCostText();
    void OpenTheShopSecondPanel();

    Handle<Object> mVIPShower, mNoVIPShower;
    int mCost = 0;
};

}  // namespace wm
