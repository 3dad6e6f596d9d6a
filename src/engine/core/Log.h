#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace wm {

enum class LogLevel { Info, Warning, Error };

/// The game's log. Any thread may write to it. One argument is logged as it stands; more are formatted. Control
/// characters are escaped, so that a line is always one line.
namespace Log {

/// The text with its control characters written as \n, \r, \0 or \x1b.
std::string Escaped(std::string_view text);

void Write(LogLevel level, std::string_view message);
void Write(LogLevel level, fmt::string_view format, fmt::format_args args);

inline void Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
inline void Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
inline void Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

template <class First, class... Rest>
void Info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Write(LogLevel::Info, format, fmt::make_format_args(first, rest...));
}
template <class First, class... Rest>
void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Write(LogLevel::Warning, format, fmt::make_format_args(first, rest...));
}
template <class First, class... Rest>
void Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Write(LogLevel::Error, format, fmt::make_format_args(first, rest...));
}

}  // namespace Log

/// Receives every log line while it lives, on the thread that wrote the line. The callback must not log.
class LogListener {
public:
    using Callback = std::function<void(LogLevel, std::string_view)>;

    explicit LogListener(Callback callback);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

    /// A callback that writes to a file of bounded size. Throws when the file cannot be opened.
    static Callback ToFile(const std::filesystem::path& path);

private:
    Callback mCallback;
};

}  // namespace wm
