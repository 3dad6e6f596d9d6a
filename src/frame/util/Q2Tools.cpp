/*
 * Finds objects by name in a tree and writes debug lines to the log.
 */
#include "frame/util/Q2Tools.h"

#include "engine/core/Log.h"

namespace wm {

Object* Q2Tools::FindTransform(Object& root, std::string_view name) {
    if (root.Name() == name) return &root;
    for (Object* child : root.Children()) {
        // A hidden child is passed over with its whole subtree, whereas root itself matches even
        // when hidden.
        if (Object* found = child->IsActiveSelf() ? FindTransform(*child, name) : nullptr) return found;
    }
    return nullptr;
}

void AcheryTools::Debug(std::string_view message, std::string_view rgba) {
    rgba.empty() ? Log::Info(message) : Log::Info("<color=#{0}>{1}</color>", rgba, message);
}

}  // namespace wm
