/*
 * Points each service at a shared local object. The struct frees none of them, so a port can
 * simply replace a pointer.
 */
#include "platform/services/OutsideServices.h"

#include "platform/standins/LocalAdNetwork.h"
#include "platform/standins/LocalDevice.h"
#include "platform/standins/LocalReporting.h"

namespace wm {

OutsideServices::OutsideServices()
    : ads(&Shared<LocalAdNetwork>()),
      analytics(&Shared<LocalAnalytics>()),
      attribution(&Shared<LocalAttribution>()),
      crashReporter(&Shared<LocalCrashReporter>()),
      device(&Shared<LocalDevice>()) {}

}  // namespace wm
