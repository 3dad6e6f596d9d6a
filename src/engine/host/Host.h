#pragma once

#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

namespace wm {

class SoundOutput;

/// What reports say about the device.
struct DeviceInfo {
    std::string model, name, kind, processor, system, graphics;
    int memoryMegabytes = 0, maxTextureSize = 0;
};

/// What a World needs of the device that it runs on. The host feeds the world's Input and steps it.
class Host {
public:
    virtual ~Host() = default;

    /// The time since the start of 1970, UTC, by the device's clock.
    virtual TimeSpan UnixTime() const = 0;
    /// How far the device's time zone is ahead of UTC.
    virtual TimeSpan UtcOffset() const = 0;
    /// Whether the device has a network connection.
    virtual bool IsReachable() const = 0;
    /// Hands an address to the system's link handler.
    virtual void OpenLink(std::string_view address) = 0;
    /// The text that the user last copied.
    virtual std::string Clipboard() const { return {}; }
    /// Null when there is no sound device.
    virtual SoundOutput* Sound() { return nullptr; }
    virtual DeviceInfo Describe() const = 0;
};

}  // namespace wm
