/*
 * Shows the offer handed to Init and tells the opener of the player's choice through CloseAction
 * or WatchVideoAction. Closing, or a video watched to the end, sends icons flying from the offer's
 * picture, and that flight is given Close as its follow-up. The amounts here feed only the flight;
 * the balance is the opener's business.
 */
#include "battle_ui/spare/UIRewardVideoPanel.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Widgets.h"
#include "frame/audio/AudioManager.h"

namespace wm {
namespace {

constexpr float kOpenSeconds = 0.3f, kCloseDelay = 1;
constexpr int kFlyingIcons = 5;

}  // namespace

WINDMARK_COMPONENT(UIRewardVideoPanel);

void UIRewardVideoPanel::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields.Ref("titleText", titleText).Ref("rewardText", rewardText).Ref("descriptionText", descriptionText);
    fields.Ref("watchVideoText", watchVideoText).Ref("iconImage", iconImage);
    fields.Action("CloseButtonClick", [this] { CloseButtonClick(); });
    fields.Action("WatchVideoButtonClick", [this] { WatchVideoButtonClick(); });
}

void UIRewardVideoPanel::Init(Offer offer) {
    mOffer = std::move(offer);
    ScaleIn(kOpenSeconds);
    titleText->SetText(mOffer.title);
    rewardText->SetText(mOffer.rewardText);
    descriptionText->SetText(mOffer.descriptionText);
    watchVideoText->SetText(mOffer.buttonText);
    iconImage->SetSprite("Shop/" + mOffer.icon);
}

// The opener sets both actions for each opening, so old ones must not survive into the next.
void UIRewardVideoPanel::Removed() {
    WatchVideoAction = nullptr;
    CloseAction = nullptr;
}

void UIRewardVideoPanel::CloseButtonClick() {
    if (!TakeFirstPress()) return;
    CloseSelf();
    CreateFlyCoin();
}

void UIRewardVideoPanel::WatchVideoButtonClick() {
    if (!TakeFirstPress()) return;
    AdsLogic::Instance()->ShowAds(mOffer.adSourceType, mOffer.adType, WhileOpen([this](bool watched) {
                                      // An unwatched video starts no flight, so this timer is what
                                      // closes the panel then. After a watched one, both the timer
                                      // and the flight may ask for Close.
                                      Invoke("Close", kCloseDelay, [this] { Close(); });
                                      // Called through a copy, because the action may remove the
                                      // panel, and Removed clears the member.
                                      if (const auto tell = WatchVideoAction) tell(watched);
                                      if (watched) Fly(mOffer.rvReward);
                                  }));
}

void UIRewardVideoPanel::CloseSelf() {
    if (const Action tell = CloseAction) tell();
}

void UIRewardVideoPanel::Fly(int amount) {
    UICoinFlyImgTop::Show(UIMatchType::Height, true, mOffer.rewardType, amount, iconImage->GetObject().Position(),
                          kFlyingIcons, WhileOpen([this] { Close(); }));
}

void UIRewardVideoPanel::Close() {
    // The sound depends on ScaleOut's answer, so a Close that it turns down stays silent.
    if (ScaleOut()) PlayAudio(AudioEnum::pkaudio_uiBackWard);
}

}  // namespace wm
