/*
 * Turns a local time into a delay from now and hands the message to the device to schedule.
 */
#include "platform/device/LocalNotificationManager.h"

#include "platform/services/OutsideServices.h"

namespace wm {

void LocalNotificationManager::SetNotificationMessage(std::string message, DateTime when) {
    Shared<OutsideServices>().device->Schedule(
        {.delay = when - Now(), .message = std::move(message), .color = kBlack, .icon = "message"});
}

}  // namespace wm
