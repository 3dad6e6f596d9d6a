/*
 * Rebuilds the step list from typed digits in a separate list, so that a bad character leaves the
 * old steps whole.
 */
#include "tools/editor/NewAnimationEditor.h"

namespace wm {

bool NewAnimationEditor::SetNewList() {
    std::vector<OnceAnimation> reordered;
    for (const char digit : StrNewList) {
        if (digit < '1' || digit > '9' || digit - '0' > std::ssize(OnceAnimationList)) return false;
        reordered.push_back(OnceAnimationList[digit - '1']);
    }
    if (!reordered.empty()) OnceAnimationList = std::move(reordered);
    return true;
}

}  // namespace wm
