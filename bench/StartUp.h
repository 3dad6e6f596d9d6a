#pragma once

#include <filesystem>

namespace wm {

/// Seconds from the start of the real program, which lies beside this one.
struct StartUpTimes {
    double firstPicture = 0, usableLobby = 0;
};

StartUpTimes MeasureStartUp(const std::filesystem::path& dataFolder);

}  // namespace wm
