/*
 * Shapes a text once and records, for each character, its width and whether a line may end after
 * it. Newlines split the text into paragraphs, which are shaped separately, but glyphs, styles and
 * break marks all share positions in the whole text. General line breaking rules come first, then
 * a dictionary replaces them inside Thai runs. The letter counts rely on the cluster marks that
 * shaping leaves.
 */
#include "engine/text/ShapedText.h"

#include <linebreak.h>
#include <thai/thbrk.h>
#include <thai/thwbrk.h>

#include <memory>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/text/Scripts.h"

namespace wm {
namespace {

/// Thai has no spaces between words, so the system's dictionary finds them. It is read once and never changes, so
/// every world shares it.
class ThaiDictionary {
public:
    /// For each character of a run of Thai, whether a new word begins there; all false without the dictionary.
    static std::vector<bool> WordStarts(std::u32string_view run) {
        static ThaiDictionary dictionary;
        std::vector<bool> starts(run.size());
        // The breaker is shared between threads, so only one may use it at a time.
        const std::lock_guard lock(dictionary.mGuard);
        if (!dictionary.mBreaker) return starts;
        const std::wstring wide(run.begin(), run.end());
        std::vector<int> breaks(run.size());
        const int count = th_brk_wc_find_breaks(dictionary.mBreaker.get(), wide.c_str(), breaks.data(), breaks.size());
        for (int i = 0; i < count; ++i) starts[breaks[i]] = true;
        return starts;
    }

private:
    ThaiDictionary() : mBreaker(th_brk_new(nullptr), th_brk_delete) {
        if (!mBreaker) Log::Warning("Cannot read the Thai dictionary: Thai lines break only at spaces");
    }

    std::mutex mGuard;
    std::unique_ptr<ThBrk, decltype(&th_brk_delete)> mBreaker;
};

/// Inside a run of Thai, lines break only between the dictionary's words.
void MarkThaiBreaks(std::u32string_view text, std::vector<ShapedText::Character>& characters) {
    for (size_t begin = 0; begin < text.size();) {
        size_t end = begin;
        while (end < text.size() && Scripts::IsThai(text[end])) ++end;
        if (end == begin) {
            ++begin;
            continue;
        }
        const std::vector<bool> starts = ThaiDictionary::WordStarts(text.substr(begin, end - begin));
        // Positions in `starts` count from the run's beginning: with a run from 10, character 12
        // looks at entry 3. The run's last character keeps its mark from the general rules.
        for (size_t at = begin; at + 1 < end; ++at)
            characters[at].mayBreakAfter = characters[at].insidePhrase = starts[at + 1 - begin];
        begin = end;
    }
}

void MarkBreaks(std::u32string_view text, std::vector<ShapedText::Character>& characters) {
    const std::vector<utf32_t> codes(text.begin(), text.end());
    std::vector<char> breaks(text.size());
    init_linebreak();
    set_linebreaks_utf32(codes.data(), codes.size(), "", breaks.data());
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        // The general rules allow a break between any two Hangul syllables; this keeps Korean
        // words whole.
        const bool insideKoreanWord = Scripts::IsHangul(text[i]) && Scripts::IsHangul(text[i + 1]);
        characters[i].mayBreakAfter = breaks[i] == LINEBREAK_ALLOWBREAK && !insideKoreanWord;
    }
    // Must come last, because it overwrites marks set above.
    MarkThaiBreaks(text, characters);
}

}  // namespace

// `characters` takes its size from the moved text, so `source` must stay declared before it.
ShapedText::ShapedText(Fonts& fonts, RichText text) : source(std::move(text)), characters(source.characters.size()) {
    if (characters.empty()) return;
    // Replacing one for one keeps the styles aligned with their characters.
    std::ranges::replace_if(
        source.characters, [](char32_t c) { return c < ' ' && c != '\n'; }, U' ');
    const std::u32string_view all = source.characters;
    for (size_t start = 0; start < all.size();) {
        // "ab\ncd" gives the paragraphs 0 to 2 and 3 to 5, leaving out the newline.
        const size_t end = std::min(all.find('\n', start), all.size());
        fonts.Shape(all.substr(start, end - start), start, glyphs);
        start = end + 1;
    }
    for (const ShapedGlyph& glyph : glyphs) {
        // Several glyphs of one cluster add up on its first character; the cluster's other
        // characters keep a width of 0.
        characters[glyph.character].advance += glyph.advance;
        characters[glyph.character].startsCluster = true;
    }
    MarkBreaks(all, characters);
}

size_t ShapedText::CountLetters(size_t begin, size_t end) const {
    size_t count = 0;
    for (size_t at = begin; at < end; ++at) {
        const char32_t c = source.characters[at];
        count += characters[at].startsCluster && !Scripts::IsSpace(c) && !Scripts::IsPunctuation(c);
    }
    return count;
}

bool ShapedText::HoldALetterAlone(size_t begin, size_t end) const {
    const bool showsSomething = std::any_of(source.characters.begin() + begin, source.characters.begin() + end,
                                            [](char32_t c) { return !Scripts::IsSpace(c); });
    // "a." and "..." both pass, with one letter and none, while "ab" does not.
    return showsSomething && CountLetters(begin, end) <= 1;
}

}  // namespace wm
