/*
 * Listens to the device service's activity messages, strips their common prefix and logs those
 * that it knows. A new intent leads to more: both ad managers are called, and an attribution event
 * goes out if an ad is marked as playing.
 */
#include "platform/device/AndroidCall.h"

#include "engine/core/Log.h"
#include "platform/ads/AdsLogic.h"
#include "platform/ads/InterstitialAdManager.h"
#include "platform/ads/RewardedAdManager.h"
#include "platform/analytics/GameDotting.h"
#include "platform/services/OutsideServices.h"

namespace wm {

void AndroidCall::Start() {
    Log::Info("AndroidCall Start");
    Shared<OutsideServices>().device->ActivityMessage.Subscribe(this, [this](std::string_view name) { Receive(name); });
}

void AndroidCall::Receive(std::string_view message) {
    constexpr std::string_view kPrefix = "Android";
    constexpr std::string_view kKnown[] = {"OnStart", "OnPause",   "OnResume", "OnNewIntent",
                                           "OnStop",  "OnDestroy", "OnRestart"};
    if (!message.starts_with(kPrefix)) return;
    // "AndroidOnPause" becomes "OnPause" and is found in the list, while "AndroidOther" becomes
    // "Other" and is dropped.
    message.remove_prefix(kPrefix.size());
    if (std::ranges::find(kKnown, message) == std::end(kKnown)) return;

    Log::Info("AndroidCall {}", message);
    if (message == "OnNewIntent") AndroidOnNewIntent();
}

void AndroidCall::AndroidOnNewIntent() {
    if (const auto videos = RewardedAdManager::Instance()) videos->DoRewardCall(false);
    if (const auto interstitials = InterstitialAdManager::Instance()) interstitials->DoInterCall();

    using enum AdsLogic::EAdsState;
    const auto ads = AdsLogic::Instance();
    const auto dotting = GameDotting::Instance();
    // The state is read after both managers have been called, so a change that they make to it
    // counts here.
    if (ads && dotting && (ads->CurAdsState() == InterPlaying || ads->CurAdsState() == RvPlaying)) {
        dotting->SetAttributionDotting(EAttributionDottingType::background_awaken);
    }
}

}  // namespace wm
