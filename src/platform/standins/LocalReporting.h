#pragma once

#include <mutex>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "platform/services/Reporting.h"

/// The stand-ins that write to the EventJournal; nothing leaves the machine.
namespace wm {

class LocalAnalytics : public AnalyticsService {
public:
    void Configure(const std::string&, const std::string&) override {}
    void Track(std::string_view event, const Properties& properties) override;
    void SetUser(const Properties& properties) override;
    void SetUserOnce(const Properties& properties) override;
};

class LocalAttribution : public AttributionService {
public:
    void Start(const Options&) override {}
    void LoadConversionData(const std::string& callbackObject) override;
    void Track(std::string_view event, const AttributionValues& values) override;
    /// The profile's install id.
    std::optional<std::string> DeviceId() const override;
};

/// Reports each different error of the log once, up to a limit for the run.
class LocalCrashReporter : public CrashReporter, public System {
public:
    LocalCrashReporter() : System(Phase::Output) {}

    void Start(const std::string&, bool) override {}
    void EnableErrorHandler() override;
    void Step() override;

private:
    std::mutex mLock;
    std::vector<std::string> mErrors;
    std::size_t mReported = 0;
    std::optional<LogListener> mListener;
};

}  // namespace wm
