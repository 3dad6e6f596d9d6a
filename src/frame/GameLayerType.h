#pragma once

#include <cstdint>

namespace wm {

/// The layers by which cameras draw and rays hit.
struct GameLayerType {
    enum : int {
        Default = 0,
        UI = 5,
        TopUI = 8,
        PlayerEquips = 17,  // the archer's arm, bow, sight and nocked arrow
        SceneArrow = 23,    // a released arrow
        BattleWall = 24,
        Pierce = 25,  // targets that arrows pass through
        Impenetrable = 26,
        Death = 27,
    };
};

template <class... Layers>
constexpr std::uint32_t MaskOf(Layers... layers) {
    return ((std::uint32_t{1} << layers) | ...);
}

}  // namespace wm
