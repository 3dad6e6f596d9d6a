/*
 * Starts crash reporting, then attribution, and last adds the components for ads, device calls and
 * analytics. With this order the crash reporter is already running when the others start.
 */
#include "platform/SDKManager.h"

#include "frame/Config.h"
#include "platform/ads/AdDemo.h"
#include "platform/ads/AdsManager.h"
#include "platform/analytics/AnalyticsTrackManager.h"
#include "platform/analytics/AttributionCallbacks.h"
#include "platform/device/AndroidCall.h"
#include "platform/device/TRAndroidBridge.h"
#include "platform/services/OutsideServices.h"

namespace wm {

WINDMARK_COMPONENT(SDKManager);
WINDMARK_COMPONENT(AttributionCallbacks);
WINDMARK_COMPONENT(AdDemo);
WINDMARK_COMPONENT(TRAndroidBridge);

void SDKManager::Start() {
    const OutsideServices& services = Shared<OutsideServices>();
    const Settings& settings = GetSettings();
    const bool debug = Config::IsDebug();

    services.crashReporter->Start(settings.Text("crash-report-id"), debug);
    services.crashReporter->EnableErrorHandler();

    // The attribution service is given the name of an object, not a pointer, for its callbacks.
    // Both calls must pass the same name as the object that carries AttributionCallbacks.
    const std::string callbackObject(AttributionCallbacks::kObjectName);
    services.attribution->Start(
        {settings.Text("attribution-key"), settings.Text("application-id"), callbackObject, debug});
    services.attribution->LoadConversionData(callbackObject);

    GetObject().Add<AdsManager>();
    GetObject().Add<AndroidCall>();
    GetObject().Add<AnalyticsTrackManager>();
}

}  // namespace wm
