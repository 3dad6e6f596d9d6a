#pragma once

#include "platform/services/AdNetwork.h"
#include "platform/services/DeviceServices.h"
#include "platform/services/Reporting.h"

namespace wm {

/// The services that the game talks to, as `Shared<OutsideServices>()`. Each is a local stand-in until a port puts a
/// real one in its place, which it does before the game's start-up.
struct OutsideServices {
    OutsideServices();

    AdNetwork* ads;
    AnalyticsService* analytics;
    AttributionService* attribution;
    CrashReporter* crashReporter;
    DeviceServices* device;
};

}  // namespace wm
