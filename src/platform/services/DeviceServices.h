#pragma once

#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace wm {

struct Notification {
    /// Negative for a time that has passed.
    TimeSpan delay;
    std::string title, message;
    Color color;
    std::string icon;
};

/// What only a phone's own side can do.
class DeviceServices {
public:
    virtual ~DeviceServices() = default;
    virtual bool Vibrate(int milliseconds) = 0;
    virtual std::optional<std::string> AdvertisingId() const = 0;
    virtual void Schedule(const Notification& notification) = 0;
    virtual void ShowToast(std::string_view text) = 0;

    /// The activity's life cycle, by the name of the `AndroidCall` member that receives each message.
    Event<std::string_view> ActivityMessage;
    Event<const std::string&> PushTokenReceived;
    /// With the message's sender.
    Event<const std::string&> PushMessageReceived;
};

}  // namespace wm
