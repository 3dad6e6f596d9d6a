#pragma once

#include <vector>

#include "engine/text/Fonts.h"
#include "engine/text/RichText.h"

namespace wm {

/// A text turned into glyphs. Nothing in it depends on size or box, so fitting a box never shapes again.
struct ShapedText {
    struct Character {
        /// In ems. A cluster's whole width counts for its first character.
        float advance = 0;
        bool startsCluster = false;
        bool mayBreakAfter = false;
        /// The break lies between two words of a Thai phrase, which is read in one go: a space is a better place.
        bool insidePhrase = false;
    };

    ShapedText() = default;
    ShapedText(Fonts& fonts, RichText text);

    /// The clusters, other than spaces and punctuation, among the characters from `begin` up to `end`.
    size_t CountLetters(size_t begin, size_t end) const;
    /// Whether those characters show something, but no more than one letter with punctuation beside it.
    bool HoldALetterAlone(size_t begin, size_t end) const;

    RichText source;
    std::vector<Character> characters;
    /// Paragraph by paragraph, from left to right.
    std::vector<ShapedGlyph> glyphs;
};

}  // namespace wm
