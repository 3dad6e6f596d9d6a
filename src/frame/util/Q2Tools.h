#pragma once

#include <string_view>

#include "engine/scene/Object.h"

namespace wm {

namespace Q2Tools {

/// The first of `root` and its shown descendants with that name, depth first; or null.
Object* FindTransform(Object& root, std::string_view name);
/// Hidden descendants change too, or they would show up later under the wrong camera.
inline void ChangeObjectLayer(Object& root, int layer) {
    root.SetLayerOfTree(layer);
}

}  // namespace Q2Tools

namespace AcheryTools {

/// Logs a line, marked up in a hexadecimal colour when one is given.
void Debug(std::string_view message, std::string_view rgba = {});

}  // namespace AcheryTools
}  // namespace wm
