/*
 * Passes shows and requests on only after checking readiness; a close callback given to a show
 * that finds no ad is dropped uncalled.
 */
#include "platform/ads/AdsManager.h"

namespace wm {

void AdsManager::InterShow(AdCloseCall closeCall) {
    if (InterReady()) mNetwork->ShowInterstitial(std::move(closeCall));
}

void AdsManager::InterRequest() {
    if (!InterReady()) mNetwork->LoadInterstitial();
}

void AdsManager::RewardShow(AdCloseCall closeCall) {
    if (RewardReady()) mNetwork->ShowRewarded(std::move(closeCall));
}

void AdsManager::RewardRequest() {
    if (!RewardReady()) mNetwork->LoadRewarded();
}

}  // namespace wm
