/*
 * Gives the ad format managers their access to the network, their reporting, and their handling of
 * close callbacks and retries.
 */
#include "platform/ads/AdFormatManager.h"

#include "platform/analytics/AnalyticsTrackManager.h"
#include "platform/analytics/GameDotting.h"
#include "platform/services/OutsideServices.h"

namespace wm {
namespace {

constexpr int kRetryMaxTimes = 2;
constexpr float kRetryDelay = 3;

}  // namespace

AdNetwork& AdFormatManager::Network() {
    return *Shared<OutsideServices>().ads;
}

void AdFormatManager::Report(EAttributionDottingType event) {
    GameDotting::Instance()->SetAttributionDotting(event);
}

void AdFormatManager::Report(EAnalyticsEvent event) {
    AnalyticsTrackManager::Instance()->TrackADEvent(event);
}

bool AdFormatManager::Answer(bool outcome) {
    // Emptied before the call, so a callback that shows another ad can store a new one without
    // losing it.
    const AdCloseCall call = std::exchange(mCloseCall, nullptr);
    if (call) call(outcome);
    return call != nullptr;
}

bool AdFormatManager::RetryLater(Action load) {
    // Allows two retries, each 3 s after its failure.
    if (mRetryTimes >= kRetryMaxTimes) return false;
    ++mRetryTimes;
    Invoke("Retry", kRetryDelay, std::move(load));
    return true;
}

}  // namespace wm
