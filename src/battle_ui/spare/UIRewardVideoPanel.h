#pragma once

#include "frame/panels/Popup.h"
#include "platform/ads/AdsLogic.h"
#include "widgets/currency/UICoinFlyImgTop.h"

namespace wm {

/// A general offer: one reward for closing, and a larger one for a video. It only shows them; the opener grants them
/// in the two actions. No screen opens it.
class UIRewardVideoPanel : public Popup {
public:
    struct Offer {
        std::string title, rewardText, descriptionText, buttonText;
        /// A sprite of the atlas "Shop".
        std::string icon;
        EAdsSourceType adSourceType{};
        AdsLogic::EAdsType adType = AdsLogic::EAdsType::RV;
        UICoinFlyImgTop::ShowType rewardType{};
        int reward = 0, rvReward = 0;
    };

    using Popup::Init;
    void Init(Offer offer);
    void Removed() override;
    void CloseButtonClick();
    void WatchVideoButtonClick();
    /// Only tells the opener; the panel stays.
    void CloseSelf();
    void CreateFlyCoin() { Fly(mOffer.reward); }
    void Describe(Fields& fields) override;

    std::function<void(bool)> WatchVideoAction;
    Action CloseAction;

private:
    void Fly(int amount);
    void Close();

    Handle<Label> titleText, rewardText, descriptionText, watchVideoText;
    Handle<Image> iconImage;
    Offer mOffer;
};

}  // namespace wm
