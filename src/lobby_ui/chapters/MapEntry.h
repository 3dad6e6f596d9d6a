#pragma once

namespace wm {

enum class MapEnterState {
    InTheFirstTime,  // from the home page, or by a step of the carousel
    InTheGame,       // on the way back from a stage
};

/// How the player comes to a chapter's map.
struct MapEntry {
    MapEnterState enterState = MapEnterState::InTheFirstTime;
    /// The stage just played and the chapter's frontier, each as a stage index or a point's number.
    int OrgIndex = 1, TarIndex = 1;
};

}  // namespace wm
