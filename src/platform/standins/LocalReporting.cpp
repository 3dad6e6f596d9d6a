/*
 * Writes analytics, attribution and crash reports to the shared EventJournal, with a service name
 * that tells them apart. Errors take a longer way: a log listener collects them in mErrors, and
 * Step later writes those beyond mReported. Both members are used under mLock.
 */
#include "platform/standins/LocalReporting.h"

#include "platform/analytics/AttributionCallbacks.h"
#include "platform/standins/EventJournal.h"

namespace wm {

void LocalAnalytics::Track(std::string_view event, const Properties& properties) {
    Shared<EventJournal>().Write("analytics", event, properties);
}

void LocalAnalytics::SetUser(const Properties& properties) {
    Shared<EventJournal>().Write("user", "set", properties);
}

void LocalAnalytics::SetUserOnce(const Properties& properties) {
    Shared<EventJournal>().Write("user", "set_once", properties);
}

void LocalAttribution::LoadConversionData(const std::string&) {
    if (const auto callbacks = AttributionCallbacks::Instance()) callbacks->ConversionData["media_source"] = "organic";
}

void LocalAttribution::Track(std::string_view event, const AttributionValues& values) {
    // The values come from a map, so they are written in the order of their keys.
    Shared<EventJournal>().Write("attribution", event, Properties(values.begin(), values.end()));
}

std::optional<std::string> LocalAttribution::DeviceId() const {
    std::string id = GetPrefs().GetString("PcAfid");
    // An empty id becomes no id, which lets callers such as GameDotting use their own fallback.
    return id.empty() ? std::nullopt : std::optional(std::move(id));
}

void LocalCrashReporter::EnableErrorHandler() {
    // Any thread may log, so the errors wait here for the main one.
    mListener.emplace([this](LogLevel level, std::string_view message) {
        constexpr std::size_t kMaxReports = 50;
        if (level != LogLevel::Error) return;
        const std::scoped_lock lock(mLock);
        // Errors stay in the list after they are written, so a repeat is still recognised. Once 50
        // different ones are held, further ones are dropped.
        if (mErrors.size() < kMaxReports && std::ranges::find(mErrors, message) == mErrors.end()) {
            mErrors.emplace_back(message);
        }
    });
}

void LocalCrashReporter::Step() {
    const std::scoped_lock lock(mLock);
    // Only the index moves on: with 3 errors held and 2 reported, this writes the third and stops.
    while (mReported < mErrors.size()) {
        Shared<EventJournal>().Write("crash", "error", {{"message", mErrors[mReported++]}});
    }
}

}  // namespace wm
