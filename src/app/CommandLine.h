#pragma once

#include <optional>

#include "engine/core/Settings.h"

namespace wm {

/// The default settings, overridden by the --config file and then by the options. Empty after --help or --version,
/// which it answers. Throws, with one line for the user, on a bad option.
std::optional<Settings> ReadCommandLine(int argc, const char* const* argv, const std::vector<std::string>& scenes);

}  // namespace wm
