/*
 * Looks up a group's toggles in the tree on each call, so no list has to be kept up to date.
 */
#include "engine/ui/controls/ToggleGroup.h"

namespace wm {

WINDMARK_COMPONENT(ToggleGroup);

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> toggles = GetObject().GetAllInChildren<Toggle>();
    // A toggle whose own search finds another group, as below a nested one, is left out.
    std::erase_if(toggles, [this](Toggle* toggle) { return toggle->GetObject().GetInParents<ToggleGroup>() != this; });
    return toggles;
}

Toggle* ToggleGroup::ActiveToggle() const {
    const std::vector<Toggle*> toggles = Toggles();
    const auto found = std::ranges::find_if(toggles, &Toggle::IsOn);
    return found == toggles.end() ? nullptr : *found;
}

}  // namespace wm
