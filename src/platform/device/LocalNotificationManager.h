#pragma once

#include "engine/scene/Singleton.h"

namespace wm {

class LocalNotificationManager : public Singleton<LocalNotificationManager> {
public:
    /// Has the device show the message once, at a local time.
    void SetNotificationMessage(std::string message, DateTime when);
};

}  // namespace wm
