#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Resources.h"

namespace wm {

/// A scene is a template in the folder "Scenes/" that the program can start in.
std::vector<std::string> ListScenes(const Resources& resources);
/// The editors, which want a wide window.
bool IsLandscapeScene(std::string_view name);
/// Throws when it cannot be loaded.
void OpenScene(std::string_view name);

}  // namespace wm
