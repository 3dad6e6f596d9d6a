/*
 * Turns the window's focus changes and the world's quitting into activity messages, and writes
 * requests for vibration, notifications and toasts to the log.
 */
#include "platform/standins/LocalDevice.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace wm {

LocalDevice::LocalDevice() {
    World& world = World::Current();
    world.FocusChanged.Subscribe(this,
                                 [this](bool has) { ActivityMessage(has ? "AndroidOnResume" : "AndroidOnPause"); });
    world.Quitting.Subscribe(this, [this] {
        // Stop comes before destroy, the order in which Android ends an activity.
        ActivityMessage("AndroidOnStop");
        ActivityMessage("AndroidOnDestroy");
    });
}

bool LocalDevice::Vibrate(int milliseconds) {
    Log::Info("Vibrate {} ms", milliseconds);
    // Logging stands for success, so callers are told that the vibration took place.
    return true;
}

void LocalDevice::Schedule(const Notification& notification) {
    Log::Info("Notification in {:.0f} s: {}", notification.delay.TotalSeconds(), notification.message);
}

void LocalDevice::ShowToast(std::string_view text) {
    Log::Info("Toast: {}", text);
}

}  // namespace wm
