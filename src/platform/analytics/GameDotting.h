#pragma once

#include "engine/scene/Singleton.h"
#include "platform/analytics/EAttributionDottingType.h"
#include "platform/analytics/EGameDottingType.h"
#include "platform/services/Reporting.h"

namespace wm {

/// Sends the attribution events.
class GameDotting : public Singleton<GameDotting> {
public:
    /// Adds "ConfigTag" to the values. The three Flag events go out only at their counter's milestones, and with the
    /// `debug` setting an event is only logged.
    void SetAttributionDotting(EAttributionDottingType type, AttributionValues values = {});

    /// A hook for reporting inside the game, to which nothing is attached.
    template <class... Args>
    void SetDotting(EGameDottingType, const Args&...) {}

    /// One line about the device.
    static std::string GetSystemInfo();

    /// Called once the account service has answered.
    void InitFistInfo();
    const std::string& FirstInfo() const { return mFirstInfo; }

private:
    std::string mFirstInfo;
};

}  // namespace wm
