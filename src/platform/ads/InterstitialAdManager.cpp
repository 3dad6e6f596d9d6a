/*
 * Answers the callback of a show and keeps the next ad on its way. Start subscribes to the
 * network's interstitial events and makes the first request; from then on those events drive the
 * rest. A show stores its callback, and the close or display-failure event requests another ad and
 * then answers it, true for closed and false for failed. Loading, the readiness check and the show
 * each look up the ad unit anew, so it follows the source that AdsLogic holds at that moment.
 */
#include "platform/ads/InterstitialAdManager.h"

#include "config/tables/ExConfig.h"
#include "engine/core/Log.h"
#include "platform/ads/AdUnitIdConfig.h"
#include "platform/ads/AdsLogic.h"
#include "progress/SaveManager.h"

namespace wm {
namespace {

using enum EAttributionDottingType;
constexpr AdFormat kFormat = AdFormat::Interstitial;

bool HasPreMatchUnit() {
    return ExConfig::mData().luckyTimeAdDoubleIdSwitch != 0;
}

// With the switch at 1 and PreMatchReward as the current source this gives the pre-match unit;
// with the switch at 0, another source or no AdsLogic instance, the common one.
const std::string& ChosenUnit() {
    const auto ads = AdsLogic::Instance();
    const bool isPreMatch = HasPreMatchUnit() && ads && ads->CurSourceType() == EAdsSourceType::PreMatchReward;
    return isPreMatch ? AdUnitIdConfig::interstitialPreMatchAdUnitId() : AdUnitIdConfig::interstitialAdUnitId();
}

}  // namespace

void InterstitialAdManager::Start() {
    using Self = InterstitialAdManager;
    AdNetwork::Events& on = Network().On(kFormat);
    on.Loaded.Subscribe(this, std::bind_front(&Self::OnLoaded, this));
    on.LoadFailed.Subscribe(this, std::bind_front(&Self::OnLoadFailed, this));
    on.Shown.Subscribe(this, std::bind_front(&Self::OnShown, this));
    on.ShowFailed.Subscribe(this, std::bind_front(&Self::InterstitialFailedToDisplayEvent, this));
    on.Closed.Subscribe(this, std::bind_front(&Self::OnDismissed, this));
    on.Clicked.Subscribe(this, [](const std::string&) { Report(interstitialclicked); });

    LoadInterstitial();
    // LoadInterstitial requests just the unit chosen for the current source, so the pre-match one
    // needs a request of its own.
    if (HasPreMatchUnit()) Request(AdUnitIdConfig::interstitialPreMatchAdUnitId());
}

void InterstitialAdManager::LoadInterstitial() {
    Request(ChosenUnit());
    Report(EAnalyticsEvent::ad_inter_loadrequest);
}

void InterstitialAdManager::Request(const std::string& unit) {
    Network().Request(kFormat, unit);
    Log::Info("插屏请求{}", unit);
    Report(interstitialload);
}

bool InterstitialAdManager::IsReady() const {
    return Network().IsReady(kFormat, ChosenUnit());
}

void InterstitialAdManager::ShowInterstitial(AdCloseCall interCall) {
    Log::Info("插屏弹出");
    mCloseCall = std::move(interCall);
    if (!IsReady()) return Log::Info("Interstitial Not Ready");
    Network().Show(kFormat, ChosenUnit());
}

void InterstitialAdManager::DoInterCall() {
    if (!Answer(true)) Log::Info("No interstitial's callback is pending");
}

void InterstitialAdManager::ShowForce() {
    Log::Info("强制弹出插屏");
}

void InterstitialAdManager::OnLoaded(const std::string& unit) {
    Report(interstitialloaded);
    Log::Info("插屏请求成功{}", unit);
    Report(EAnalyticsEvent::ad_inter_loaded);
    mRetryTimes = 0;
}

void InterstitialAdManager::OnLoadFailed(const std::string& unit, const std::string& error) {
    Log::Info("插屏请求失败{}错误码：{}", unit, error);
    Report(EAnalyticsEvent::ad_inter_loadfailed);
    if (RetryLater([this] { LoadInterstitial(); })) Report(interstitialloadfailed);
}

void InterstitialAdManager::OnShown(const std::string& unit) {
    Log::Info("插屏展示成功{}", unit);
    // Counted once the ad is on the screen, so a failed display adds nothing.
    Player().AddInterCount();
    Report(interstitialdisplayed);
}

void InterstitialAdManager::OnDismissed(const std::string& unit) {
    Log::Info("插屏展示关闭{}", unit);
    // Requested before the answer, so the unit is chosen before the callback can start anything
    // that changes the source.
    LoadInterstitial();
    Answer(true);
}

void InterstitialAdManager::InterstitialFailedToDisplayEvent(const std::string& unit, const std::string& error) {
    Log::Info("插屏展示失败{}错误码：{}", unit, error);
    Report(interstitialfailedtodisplay);
    LoadInterstitial();
    Answer(false);
}

}  // namespace wm
