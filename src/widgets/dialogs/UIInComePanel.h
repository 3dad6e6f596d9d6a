#pragma once

#include "frame/panels/UIBase.h"
#include "widgets/currency/UICoinFlyImgTop.h"

namespace wm {

struct QuiverData_IAPData;

/// Shows a product of the shop that has just been granted and, on OK, flies it into the currency bar.
class UIInComePanel : public UISingleton<UIInComePanel> {
public:
    using UIBase::Init;
    void Init(const QuiverData_IAPData& data, Action callback, bool IsFly);
    void BtnClick();
    void Describe(Fields& fields) override;

private:
    Handle<Object> This_Ga;
    Handle<Image> ImgIcon;
    Handle<Label> Txt_Number;
    UICoinFlyImgTop::ShowType type{};
    int RewardNum = 0;
    Action mCallback;
    bool isFly = false, mIsReflash = true;
};

}  // namespace wm
