#include "engine/text/ShapedText.h"

#include <linebreak.h>

#include "engine/text/Scripts.h"

namespace wm {
namespace {

/// Thai has no spaces between words. These vowels always begin or end a syllable, which is the next best place.
bool IsThaiSyllableEdge(char32_t before, char32_t after) {
    constexpr std::u32string_view kLeading = U"เแโใไ", kClosing = U"ะำๆ";
    if (!Scripts::IsThai(before) || !Scripts::IsThai(after) || after == U'ๆ') return false;
    return kLeading.find(after) != kLeading.npos || kClosing.find(before) != kClosing.npos;
}

void MarkBreaks(std::u32string_view text, std::vector<ShapedText::Character>& characters) {
    const std::vector<utf32_t> codes(text.begin(), text.end());
    std::vector<char> breaks(text.size());
    init_linebreak();
    set_linebreaks_utf32(codes.data(), codes.size(), "", breaks.data());
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        const bool insideKoreanWord = Scripts::IsHangul(text[i]) && Scripts::IsHangul(text[i + 1]);
        characters[i].mayBreakAfter =
            (breaks[i] == LINEBREAK_ALLOWBREAK && !insideKoreanWord) || IsThaiSyllableEdge(text[i], text[i + 1]);
    }
}

}  // namespace

ShapedText::ShapedText(Fonts& fonts, RichText text) : source(std::move(text)), characters(source.characters.size()) {
    if (characters.empty()) return;
    std::ranges::replace_if(
        source.characters, [](char32_t c) { return c < ' ' && c != '\n'; }, U' ');
    const std::u32string_view all = source.characters;
    for (size_t start = 0; start < all.size();) {
        const size_t end = std::min(all.find('\n', start), all.size());
        fonts.Shape(all.substr(start, end - start), start, glyphs);
        start = end + 1;
    }
    for (const ShapedGlyph& glyph : glyphs) {
        characters[glyph.character].advance += glyph.advance;
        characters[glyph.character].startsCluster = true;
    }
    MarkBreaks(all, characters);
}

size_t ShapedText::CountLetters(size_t begin, size_t end) const {
    size_t count = 0;
    for (size_t at = begin; at < end; ++at)
        count += characters[at].startsCluster && !Scripts::IsSpace(source.characters[at]);
    return count;
}

}  // namespace wm
