#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/text/ShapedText.h"

namespace wm {

/// The box that a text is set in, and how.
struct TextBox {
    static constexpr float kUnbounded = std::numeric_limits<float>::max();

    Vec2 size{kUnbounded, kUnbounded};
    float fontSize = 32;
    /// The text shrinks down to this size to fit the box.
    float minFontSize = 32;
    float lineSpacing = 1;
    bool wrap = true;

    bool operator==(const TextBox&) const = default;
};

/// A shaped text broken into lines at the largest size that fits its box. Lines break between words; a short word
/// shrinks rather than break.
class TextLayout {
public:
    struct Line {
        /// The characters of the source that it holds.
        size_t begin = 0, end = 0;
        float width = 0, height = 0, largestSize = 0;
    };
    struct Glyph {
        GlyphId id;
        /// Where it stands on its baseline.
        Vec2 origin;
        float size = 0;
        std::optional<Color> color;
        size_t character = 0;
        float advance = 0;
    };

    void Fit(const ShapedText& text, const TextBox& box);
    /// Places the glyphs of the fitted text in `area`. `alignment` runs from 0 (left, bottom) to 1 (right, top).
    void Place(const ShapedText& text, const Rect& area, Vec2 alignment, std::vector<Glyph>& glyphs) const;

    Vec2 Size() const { return mSize; }
    float FontSize() const { return mBox.fontSize * mShrink; }
    bool FitsBox() const;
    /// Whether one of its several lines holds a single letter, maybe with punctuation beside it.
    bool LeavesALetterAlone(const ShapedText& text) const;
    size_t LineCount() const { return mLines.size(); }
    const std::vector<Line>& Lines() const { return mLines; }

private:
    struct Fitting {
        float shrink = 1;
        bool splitWords = false;
    };

    /// Lays the text out at the largest size that fits, or else at the smallest allowed.
    Fitting FitLargest(const ShapedText& text);
    static bool IsAShortWord(const ShapedText& text);
    bool FitsAt(const ShapedText& text, float shrink, bool splitWords);
    size_t EndOfLine(const ShapedText& text, size_t begin, bool splitWords) const;
    /// Where a line that would end at `end` breaks instead, so that the paragraph's last line holds more than one
    /// letter.
    size_t SpareTheLastLine(const ShapedText& text, size_t begin, size_t end, bool splitWords) const;
    void AddLine(const ShapedText& text, size_t begin, size_t end);
    float SizeOf(const ShapedText& text, size_t character) const;

    TextBox mBox;
    float mShrink = 1;
    Vec2 mSize;
    std::vector<Line> mLines;
};

}  // namespace wm
