#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/DateTime.h"

namespace wm {

using PropertyValue = std::variant<int, float, std::string, DateTime>;
/// In the order in which they are sent.
using Properties = std::vector<std::pair<std::string, PropertyValue>>;
using AttributionValues = std::map<std::string, std::string>;

/// Takes named events and facts about the player.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void Configure(const std::string& appId, const std::string& serverUrl) = 0;
    virtual void Track(std::string_view event, const Properties& properties) = 0;
    virtual void SetUser(const Properties& properties) = 0;
    /// The service keeps the first value that it gets for each key.
    virtual void SetUserOnce(const Properties& properties) = 0;
};

/// Tells which campaign brought a player, and takes the events that campaigns are judged by.
class AttributionService {
public:
    struct Options {
        std::string developerKey, applicationId;
        /// The name of the object that receives the service's callbacks.
        std::string callbackObject;
        bool debug = false;
    };

    virtual ~AttributionService() = default;
    virtual void Start(const Options& options) = 0;
    virtual void LoadConversionData(const std::string& callbackObject) = 0;
    virtual void Track(std::string_view event, const AttributionValues& values) = 0;
    virtual std::optional<std::string> DeviceId() const = 0;
};

class CrashReporter {
public:
    virtual ~CrashReporter() = default;
    virtual void Start(const std::string& appId, bool debug) = 0;
    /// From now on, errors that no code handled are reported.
    virtual void EnableErrorHandler() = 0;
};

}  // namespace wm
