#pragma once

#include <vector>

#include "engine/host/Host.h"

namespace wm {

/// A device with no window and no sound, whose clock moves only when it is told to.
struct TestHost : Host {
    TimeSpan UnixTime() const override { return now.sinceEpoch - UtcOffset(); }
    TimeSpan UtcOffset() const override { return TimeSpan::FromHours(1); }
    bool IsReachable() const override { return reachable; }
    void OpenLink(std::string_view address) override { openedLinks.emplace_back(address); }
    DeviceInfo Describe() const override { return {.model = "test device"}; }

    DateTime now = DateTime::From(2027, 3, 1, 10);
    bool reachable = true;
    std::vector<std::string> openedLinks;
};

}  // namespace wm
