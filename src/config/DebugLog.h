#pragma once

#include "engine/core/Log.h"
#include "frame/Config.h"

namespace wm {

/// Logs in debug mode only.
template <class... Args>
void DebugLog(fmt::format_string<const Args&...> format, const Args&... args) {
    if (Config::IsDebug()) Log::Write(LogLevel::Info, format, fmt::make_format_args(args...));
}

}  // namespace wm
