#pragma once

#include "platform/services/DeviceServices.h"

namespace wm {

/// Stands in for the phone: what it is asked to do is logged, and the window's focus and closing become the activity's
/// life cycle.
class LocalDevice : public DeviceServices, public Tracked {
public:
    LocalDevice();

    bool Vibrate(int milliseconds) override;
    std::optional<std::string> AdvertisingId() const override { return std::nullopt; }
    void Schedule(const Notification& notification) override;
    void ShowToast(std::string_view text) override;
};

}  // namespace wm
