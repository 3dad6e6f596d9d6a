#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace wm {

/// What the tags around a character ask for; where they ask nothing, the label's own look holds.
struct TextStyle {
    std::optional<Color> color;
    std::optional<float> size;
};

/// Characters with their styles. The tags are <color=#RRGGBB[AA]>, <color=name>, <size=N>, <b> and <i>; the last two
/// change nothing, since the game has one weight. Anything else in angle brackets is text.
struct RichText {
    std::u32string characters;
    std::vector<TextStyle> styles;

    static RichText Parse(std::string_view markup);
    static RichText Plain(std::string_view text);
};

}  // namespace wm
