#pragma once

#include <cstdint>
#include <vector>

#include "engine/text/Fonts.h"

namespace wm {

/// A glyph as the distance to its edge: 0.5 on the edge, rising to 1 inside and falling to 0 outside, over `kReach`.
/// One small picture then draws crisply at any size, and its lower levels give the outline.
struct DistanceField {
    /// In ems.
    static constexpr float kReach = 0.1875f;
    static constexpr float kTexelsPerEm = 64;

    explicit DistanceField(const GlyphOutline& outline);

    /// The level at which the glyph looks `ems` thicker on each side.
    static constexpr float LevelAt(float ems) { return 0.5f - 0.5f * ems / kReach; }

    int width = 0, height = 0;
    /// What the texels cover, in ems around the glyph's origin.
    Rect bounds;
    /// The bottom row comes first.
    std::vector<std::uint8_t> texels;
};

}  // namespace wm
