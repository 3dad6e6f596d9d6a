#include "platform/device/PushMessageManager.h"

#include "engine/core/Log.h"
#include "platform/services/OutsideServices.h"

namespace wm {

WINDMARK_COMPONENT(PushMessageManager);

void PushMessageManager::Start() {
    DeviceServices& device = *Shared<OutsideServices>().device;
    // Whoever has the token can send to this device, so it stays out of the log.
    device.PushTokenReceived.Subscribe(this, [](const std::string&) { Log::Info("Received a registration token"); });
    device.PushMessageReceived.Subscribe(
        this, [](const std::string& sender) { Log::Info("Received a new message from: {}", sender); });
}

}  // namespace wm
