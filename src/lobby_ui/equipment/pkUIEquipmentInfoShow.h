#pragma once

#include "engine/scene/Component.h"

namespace wm {

class BetterScrollView;
class Image;
class Label;
class Slider;
struct IEquipmentBaseInfo;

/// The equipment page's card for the piece on show: its name, its statistics and the buttons that buy, try and use it.
class pkUIEquipmentInfoShow : public Component {
public:
    void Init();
    void RemoveSelf();
    void BtnBuyClick();
    void BtnUseClick();
    void BtnTryClick();

    void Describe(Fields& fields) override;

    /// The buttons wait for this list to stand still, so that they act on the piece that the player sees.
    Handle<BetterScrollView> mScroll;

private:
    struct Statistic {
        Handle<Label> name, value;
        Handle<Slider> bar;

        void Show(std::string_view key, float percent) const;
    };

    void LoadData(const IEquipmentBaseInfo* piece);
    void CheckBtnState();
    void SetSubstate();
    bool TakesPresses() const;
    bool IsOwned() const;
    bool CanAfford() const;
    void Choose();

    Statistic mFirst, mSecond;
    Handle<Label> Txt_EquipmentName, Txt_BtnTry, Txt_BtnBuy;
    Handle<Image> mPriceIcon, Btn_Try;
    Handle<Object> Value2, Btn_Use, Btn_Buy, Btn_Using, RedDot_Buy, mPrizeOnly;
    const IEquipmentBaseInfo* mEquipmentBaseInfo = nullptr;
};

}  // namespace wm
