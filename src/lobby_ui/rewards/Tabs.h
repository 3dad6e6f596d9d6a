#pragma once

#include <vector>

#include "engine/ui/graphics/Label.h"

namespace wm {

/// Lights the part "On" of one tab, counted from 0, and colours the "Text" of each.
inline void ShowChosenTab(const std::vector<Handle<Object>>& tabs, int chosen, Color chosenColor, Color otherColor) {
    for (int i = 0; i < std::ssize(tabs); ++i) {
        tabs[i]->At("On").SetActive(i == chosen);
        tabs[i]->At("Text").Require<Label>().SetColor(i == chosen ? chosenColor : otherColor);
    }
}

}  // namespace wm
