#pragma once

#include <functional>

#include "frame/panels/Popup.h"
#include "progress/shop/ShopGuideManager.h"

namespace wm {

class Image;
class Label;
struct Sprite;

/// The offer to play on with more arrows or seconds. When its countdown runs out, it is taken.
class UISupplePanel : public Popup {
public:
    using ResurrectCall = std::function<void(bool granted, int amount)>;

    using Popup::Init;
    /// `shopType` is Arrow or Timer. `call` runs once.
    void Init(ShopType shopType, ResurrectCall call);
    void Describe(Fields& fields) override;

private:
    void Update() override;
    void ShowSupplePanel(ShopType shopType);
    int Amount() const;
    void Watch();
    void GetResurrect(bool granted);

    Handle<Label> Txt_Title, VIPShowLeftText, Txt_Number, mSeconds;
    Handle<Image> Img_Icon, ImgLessTime;
    Handle<Object> VIPShow, NoVIPShow, mVideoMark;
    const Sprite *Sprite_Arrows = nullptr, *Sprite_Time = nullptr;
    float MaxWaitTime = 10, LessTime = 0;
    ShopType NowShopType = ShopType::Arrow;
    ResurrectCall mResurrectCall;
};

}  // namespace wm
