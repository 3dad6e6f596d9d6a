/*
 * Turns each message into one escaped line and hands it to the registered listeners, one of which
 * may write to a rotating file. A single lock covers both the list and the calls, so lines arrive
 * one at a time and a listener's destructor waits for a call in progress.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <mutex>
#include <vector>

namespace wm {
namespace {

constexpr std::size_t kMaxFileBytes = 1 << 20;

std::mutex gLock;
// These point into the listeners themselves, which is why a listener cannot be copied and removes
// itself when it goes.
std::vector<const LogListener::Callback*> gListeners;

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    if (level == LogLevel::Error) return spdlog::level::err;
    return level == LogLevel::Warning ? spdlog::level::warn : spdlog::level::info;
}

/// C0 and C1 controls but the tab, and the two separators of lines and paragraphs.
std::size_t ControlLength(std::string_view text, std::size_t at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    const auto next = at + 1 < text.size() ? static_cast<unsigned char>(text[at + 1]) : 0u;
    if ((byte < 0x20 && byte != '\t') || byte == 0x7f) return 1;
    // In UTF-8 the C1 controls are c2 80 to c2 9f, and the two separators are e2 80 a8 and e2 80
    // a9.
    if (byte == 0xc2 && next >= 0x80 && next <= 0x9f) return 2;
    if (byte == 0xe2 && next == 0x80 && at + 2 < text.size()) {
        const auto last = static_cast<unsigned char>(text[at + 2]);
        if (last == 0xa8 || last == 0xa9) return 3;
    }
    return 0;
}

}  // namespace

std::string Log::Escaped(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = ControlLength(text, at);
        if (length == 0) {
            escaped += text[at++];
            continue;
        }
        switch (text[at]) {
            case '\n': escaped += "\\n"; break;
            case '\r': escaped += "\\r"; break;
            case '\0': escaped += "\\0"; break;
            default:
                // Each byte is written by itself, so the line separator becomes \xe2\x80\xa8.
                for (std::size_t byte = at; byte < at + length; ++byte)
                    escaped += fmt::format("\\x{:02x}", static_cast<unsigned char>(text[byte]));
        }
        at += length;
    }
    return escaped;
}

void Log::Write(LogLevel level, std::string_view message) {
    // Every line stays one line, whatever a peer put into the values that it holds.
    const std::string line = Escaped(message);
    const std::lock_guard lock(gLock);
    for (const LogListener::Callback* listener : gListeners) (*listener)(level, line);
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
    // The sink without a lock of its own is enough, since Write calls listeners under gLock. One
    // older file is kept, which bounds the two at about 2 MiB.
    auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(path.string(), kMaxFileBytes, 1);
    auto logger = std::make_shared<spdlog::logger>("windmark", std::move(sink));
    logger->set_pattern("%Y-%m-%d %H:%M:%S.%e %L %v");
    // Info is the lowest level that ToSpdlog returns, so every line is flushed.
    logger->flush_on(spdlog::level::info);
    return [logger](LogLevel level, std::string_view message) { logger->log(ToSpdlog(level), message); };
}

}  // namespace wm
