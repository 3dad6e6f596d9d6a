#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <mutex>
#include <vector>

namespace wm {
namespace {

constexpr std::size_t kMaxFileBytes = 1 << 20;

std::mutex gLock;
std::vector<const LogListener::Callback*> gListeners;

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    if (level == LogLevel::Error) return spdlog::level::err;
    return level == LogLevel::Warning ? spdlog::level::warn : spdlog::level::info;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    const std::lock_guard lock(gLock);
    for (const LogListener::Callback* listener : gListeners) (*listener)(level, message);
}

void Log::Write(LogLevel level, fmt::string_view format, fmt::format_args args) {
    Write(level, fmt::vformat(format, args));
}

LogListener::LogListener(Callback callback) : mCallback(std::move(callback)) {
    const std::lock_guard lock(gLock);
    gListeners.push_back(&mCallback);
}

LogListener::~LogListener() {
    const std::lock_guard lock(gLock);
    std::erase(gListeners, &mCallback);
}

LogListener::Callback LogListener::ToFile(const std::filesystem::path& path) {
    auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(path.string(), kMaxFileBytes, 1);
    auto logger = std::make_shared<spdlog::logger>("windmark", std::move(sink));
    logger->set_pattern("%Y-%m-%d %H:%M:%S.%e %L %v");
    logger->flush_on(spdlog::level::info);
    return [logger](LogLevel level, std::string_view message) { logger->log(ToSpdlog(level), message); };
}

}  // namespace wm
