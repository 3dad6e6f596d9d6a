#pragma once

#include "engine/scene/Singleton.h"

namespace wm {

class LocalNotificationManager : public Singleton<LocalNotificationManager> {
public:
    /// Has the device show the message once, at a local time.
    void SetNotificationMessage(std::string message, DateTime when);

    /// The game sends no daily reminders and takes no notification back.
    void NotificationMessage(std::string_view, DateTime) {}
    void CleanNotification() {}
};

}  // namespace wm
