#pragma once

namespace wm {

/// The lobby's pages.
enum class MainMenuType {
    Non,
    PVEArenaGame,
    PVEAdventure,
    Equipment,
    ShopFirst,
    ShopSecond,
    PVPLimit,
    PVPRound,
    Mode,  // the home page
    Tutorial,
    TutorialAdventure,
};

}  // namespace wm
