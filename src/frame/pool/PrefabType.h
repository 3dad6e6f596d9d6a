#pragma once

#include <string>
#include <string_view>

namespace wm {

/// The kinds of template, each in a folder of its own.
enum class PrefabType { UI, Effect, Sound, Item, Scene, Stage, UIAnimation, Logic };

inline std::string PrefabPath(PrefabType type, std::string_view name) {
    constexpr const char* kFolders[] = {"Prefabs/UI/",          "Prefabs/Effect/", "Prefabs/Audio/",
                                        "Prefabs/Item/",        "Prefabs/Scene/",  "Prefabs/StageData/",
                                        "Prefabs/UIAnimation/", "Prefabs/Logic/"};
    return std::string(kFolders[static_cast<int>(type)]).append(name);
}

}  // namespace wm
