#pragma once

#include <string_view>

#include "platform/analytics/GameDotting.h"

namespace wm {

/// Tells the event hook that the button of that name was pressed.
inline void ReportClick(std::string_view name) {
    GameDotting::Instance()->SetDotting(EGameDottingType::ButtonClick, name);
}

}  // namespace wm
