#pragma once

#include "engine/scene/Component.h"
#include "platform/analytics/EAnalyticsEvent.h"
#include "platform/analytics/EAttributionDottingType.h"
#include "platform/services/AdNetwork.h"

namespace wm {

/// Says whether an ad that has closed did its work: a video earned its reward, an interstitial was on the screen.
using AdCloseCall = std::function<void(bool)>;

/// What the managers of the ad formats share: one close callback a show, and a few retries of a failed load.
class AdFormatManager : public Component {
protected:
    static AdNetwork& Network();
    static void Report(EAttributionDottingType event);
    static void Report(EAnalyticsEvent event);

    /// Calls the pending callback, at most once; false when there was none.
    bool Answer(bool outcome);
    /// Runs `load` a little later, unless the retries since the last good load are used up.
    bool RetryLater(Action load);

    AdCloseCall mCloseCall;
    int mRetryTimes = 0;
};

}  // namespace wm
