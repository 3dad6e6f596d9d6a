/*
 * Starts the advertising network and forwards each request to the singleton that handles its
 * format. The interstitial and rewarded managers are added only when the network reports that it
 * has started, so each call looks its manager up anew and copes with finding none. Queries then
 * answer false or 0, and commands do nothing.
 */
#include "platform/ads/AdNetworkManager.h"

#include "engine/core/Log.h"
#include "platform/ads/AdUnitIdConfig.h"
#include "platform/ads/BannerAdManager.h"
#include "platform/ads/InterstitialAdManager.h"
#include "platform/ads/RewardedAdManager.h"
#include "platform/services/OutsideServices.h"

namespace wm {

using namespace AdUnitIdConfig;

void AdNetworkManager::Start() {
    AdNetwork& network = *Shared<OutsideServices>().ads;
    network.Initialise(rewardedAdUnitId());
    network.LoadAdapters(AdFormat::RewardedVideo, {rewardedAdUnitId()});
    // Both interstitial units are named here, the one before a match and the general one, though
    // the log in LoadInterstitial shows only the latter.
    network.LoadAdapters(AdFormat::Interstitial, {interstitialPreMatchAdUnitId(), interstitialAdUnitId()});
    network.Initialised.Subscribe(this, [this] {
        // GetOrAdd keeps a repeated start event from adding a second manager.
        GetObject().GetOrAdd<InterstitialAdManager>();
        GetObject().GetOrAdd<RewardedAdManager>();
        Log::Info("The advertising service has started");
    });
    Log::Info("The advertising service is starting");
}

void AdNetworkManager::LoadInterstitial() {
    Log::Info("InterManagerId:{}", interstitialAdUnitId());
    if (const auto manager = InterstitialAdManager::Instance()) manager->LoadInterstitial();
}

bool AdNetworkManager::IsInterReady() const {
    const auto manager = InterstitialAdManager::Instance();
    return manager && manager->IsReady();
}

// Ask IsInterReady first: while there is no manager, the callback is not called.
void AdNetworkManager::ShowInterstitial(AdCloseCall closeCall) {
    if (const auto manager = InterstitialAdManager::Instance()) manager->ShowInterstitial(std::move(closeCall));
}

void AdNetworkManager::LoadRewarded() {
    Log::Info("加载RV,RewardedId:{}", rewardedAdUnitId());
    if (const auto manager = RewardedAdManager::Instance()) manager->LoadRewardedAd();
}

bool AdNetworkManager::IsRewardReady() const {
    const auto manager = RewardedAdManager::Instance();
    return manager && manager->IsReady();
}

void AdNetworkManager::ShowRewarded(AdCloseCall closeCall) {
    if (const auto manager = RewardedAdManager::Instance()) manager->ShowRewarded(std::move(closeCall));
}

// A result of 0 may come from the manager or mean that there is none yet.
int AdNetworkManager::GetRewardResult() const {
    const auto manager = RewardedAdManager::Instance();
    return manager ? manager->getRewardResult() : 0;
}

void AdNetworkManager::LoadBanner() {
    if (BannerAdManager::Instance()) Log::Info("BannerId:{}", bannerAdUnitId());
}

void AdNetworkManager::ShowBanner() {
    if (const auto manager = BannerAdManager::Instance()) manager->ShowBanner();
}

void AdNetworkManager::InterReady() const {
    Log::Info("IsInterReady:{}", IsInterReady());
}

void AdNetworkManager::RewardReady() const {
    Log::Info("IsRewardReady:{}", IsRewardReady());
}

void AdNetworkManager::RewardResult() const {
    Log::Info("GetRewardResult:{}", GetRewardResult());
}

// Logs on closing, whatever the outcome, since the flag is ignored.
void AdNetworkManager::TestShowInterstitial() {
    ShowInterstitial([](bool) { Log::Info("InterstitialCall"); });
}

void AdNetworkManager::TestShowRewarded() {
    ShowRewarded([](bool rewarded) { Log::Info("RewardCall:{}", rewarded); });
}

// Goes straight to the manager, with no close callback and no check of readiness here.
void AdNetworkManager::TestForceInter() {
    if (const auto manager = InterstitialAdManager::Instance()) manager->ShowForce();
}

}  // namespace wm
