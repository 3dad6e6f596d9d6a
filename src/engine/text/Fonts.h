#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace wm {

/// Which country's forms of the Chinese characters to show.
enum class HanStyle { Simplified, Traditional, Japanese, Korean };

struct GlyphId {
    std::uint16_t face = 0;
    std::uint16_t index = 0;
};

/// Lengths are in ems.
struct ShapedGlyph {
    GlyphId id;
    /// The first character that the glyph stands for.
    std::uint32_t character = 0;
    float advance = 0;
    Vec2 offset;
    /// The room that a line in the glyph's script needs.
    float lineHeight = 0;
};

/// A glyph's edges as straight pieces, in ems, y up.
struct GlyphOutline {
    struct Edge {
        Vec2 from, to;
    };
    std::vector<Edge> edges;
    /// How much to thicken it so that it matches the main face.
    float thickening = 0;
};

/// The game's typeface and the faces that stand in for the scripts it lacks. A face is opened when first needed.
class Fonts {
public:
    /// The height of the main face's capitals, in ems. Lines are centred on it.
    static constexpr float kCapHeight = 0.66f;
    static constexpr float kLineHeight = 1.12f;

    Fonts();
    ~Fonts();

    bool HasCharacter(char32_t character);
    void SetHanStyle(HanStyle style) { mHanStyle = style; }

    /// Appends the glyphs of one paragraph from left to right. Their characters count from `firstCharacter`.
    void Shape(std::u32string_view paragraph, std::uint32_t firstCharacter, std::vector<ShapedGlyph>& glyphs);
    GlyphOutline Outline(GlyphId glyph);

private:
    class Faces;

    std::unique_ptr<Faces> mFaces;
    HanStyle mHanStyle = HanStyle::Simplified;
};

}  // namespace wm
