/*
 * Passes requests for vibration, the advertising id and the store page to the device or the host.
 */
#include "platform/device/VibratorManager.h"

#include "platform/services/OutsideServices.h"
#include "progress/SaveManager.h"

namespace wm {

void VibratorManager::Vibrator(int milliseconds) {
    // The setting is read at each call, so a change applies from the next vibration on.
    if (Profile().Setting_Shark) Shared<OutsideServices>().device->Vibrate(milliseconds);
}

std::optional<std::string> VibratorManager::GetIDFA() const {
    return Shared<OutsideServices>().device->AdvertisingId();
}

void VibratorManager::ShowRate() {
    const std::string& address = GetSettings().Text("store-url");
    if (!address.empty()) World::Current().GetHost().OpenLink(address);
}

}  // namespace wm
