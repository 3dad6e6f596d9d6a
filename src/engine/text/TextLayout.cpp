#include "engine/text/TextLayout.h"

#include "engine/text/Scripts.h"

namespace wm {
namespace {

constexpr int kShrinkSteps = 7;
/// A box made to a text's own size must hold it in spite of rounding.
constexpr float kTolerance = 0.01f;
/// A line ends at a phrase's end, rather than inside the phrase, when that leaves it at least this full.
constexpr float kFullEnough = 0.35f;
/// A word of this many letters or fewer is shrunk onto one line, if it need not shrink much more than when broken.
constexpr size_t kShortWord = 6;
constexpr float kLeastWordShrink = 0.75f;

}  // namespace

void TextLayout::Fit(const ShapedText& text, const TextBox& box) {
    mBox = box;
    const Fitting wrapped = FitLargest(text);
    if (mLines.size() < 2 || !IsAShortWord(text)) return;
    // A short word, as on a badge, is better a little smaller than broken.
    mBox.wrap = false;
    const Fitting oneLine = FitLargest(text);
    mBox.wrap = box.wrap;
    if (FitsBox() && oneLine.shrink >= kLeastWordShrink * wrapped.shrink) return;
    FitsAt(text, wrapped.shrink, wrapped.splitWords);
}

TextLayout::Fitting TextLayout::FitLargest(const ShapedText& text) {
    if (FitsAt(text, 1, false)) return {};
    // A word is split only when shrinking cannot save it.
    float fits = mBox.fontSize > 0 ? std::min(mBox.minFontSize / mBox.fontSize, 1.f) : 1, tooLarge = 1;
    const bool splitWords = !FitsAt(text, fits, false);
    for (int step = 0; step < kShrinkSteps && fits < tooLarge; ++step) {
        const float middle = (fits + tooLarge) / 2;
        (FitsAt(text, middle, splitWords) ? fits : tooLarge) = middle;
    }
    FitsAt(text, fits, splitWords);
    return {fits, splitWords};
}

bool TextLayout::IsAShortWord(const ShapedText& text) {
    const std::u32string& characters = text.source.characters;
    return std::ranges::none_of(characters, [](char32_t c) { return c == '\n' || Scripts::IsSpace(c); }) &&
           text.CountLetters(0, characters.size()) <= kShortWord;
}

bool TextLayout::FitsAt(const ShapedText& text, float shrink, bool splitWords) {
    mShrink = shrink;
    mSize = {};
    mLines.clear();
    const std::u32string& characters = text.source.characters;
    for (size_t begin = 0; begin < characters.size();) {
        const size_t end = SpareTheLastLine(text, begin, EndOfLine(text, begin, splitWords), splitWords);
        AddLine(text, begin, end);
        begin = end < characters.size() && characters[end] == '\n' ? end + 1 : end;
    }
    // A smaller size is better than a letter alone.
    return FitsBox() && !LeavesALetterAlone(text);
}

bool TextLayout::LeavesALetterAlone(const ShapedText& text) const {
    return mLines.size() > 1 &&
           std::ranges::any_of(mLines, [&](const Line& line) { return text.HoldALetterAlone(line.begin, line.end); });
}

bool TextLayout::FitsBox() const {
    // One line may use the space above and below it: its letters are shorter than the line.
    const float neededHeight = mLines.size() == 1 ? mLines[0].largestSize : mSize.y;
    return mSize.x - kTolerance <= mBox.size.x && neededHeight - kTolerance <= mBox.size.y;
}

size_t TextLayout::EndOfLine(const ShapedText& text, size_t begin, bool splitWords) const {
    const std::u32string& characters = text.source.characters;
    size_t lastBreak = begin, lastPhraseEnd = begin, at = begin;
    float phraseWidth = 0;
    for (float width = 0; at < characters.size() && characters[at] != '\n'; ++at) {
        const ShapedText::Character& character = text.characters[at];
        width += character.advance * SizeOf(text, at);
        if (mBox.wrap && width - kTolerance > mBox.size.x && !Scripts::IsSpace(characters[at])) {
            if (lastPhraseEnd > begin && phraseWidth >= kFullEnough * mBox.size.x) return lastPhraseEnd;
            if (lastBreak > begin) return lastBreak;
            if (splitWords && at > begin && character.startsCluster) return at;
        }
        if (character.mayBreakAfter) lastBreak = at + 1;
        if (character.mayBreakAfter && !character.insidePhrase) {
            lastPhraseEnd = at + 1;
            phraseWidth = width;
        }
    }
    return at;
}

size_t TextLayout::SpareTheLastLine(const ShapedText& text, size_t begin, size_t end, bool splitWords) const {
    const std::u32string& characters = text.source.characters;
    const auto endsParagraph = [&](size_t at) { return at == characters.size() || characters[at] == '\n'; };
    if (endsParagraph(end)) return end;
    const size_t next = EndOfLine(text, end, splitWords);
    if (!endsParagraph(next) || !text.HoldALetterAlone(end, next)) return end;
    size_t last = end;
    while (last > begin && Scripts::IsSpace(characters[last - 1])) --last;
    // The latest earlier break that leaves this line a letter of its own.
    for (size_t at = last - 1; at > begin; --at) {
        if (text.characters[at - 1].mayBreakAfter && text.CountLetters(begin, at) > 0) return at;
    }
    return end;
}

void TextLayout::AddLine(const ShapedText& text, size_t begin, size_t end) {
    const std::u32string& characters = text.source.characters;
    const bool wrapped = end < characters.size() && characters[end] != '\n';
    while (wrapped && end > begin && Scripts::IsSpace(characters[end - 1])) --end;

    Line line{begin, end};
    for (const ShapedGlyph& glyph : text.glyphs) {
        if (glyph.character < begin || glyph.character >= end) continue;
        const float size = SizeOf(text, glyph.character);
        line.width += glyph.advance * size;
        line.height = std::max(line.height, glyph.lineHeight * size);
        line.largestSize = std::max(line.largestSize, size);
    }
    if (begin == end) line.height = Fonts::kLineHeight * FontSize();
    line.height *= mBox.lineSpacing;
    mSize = {std::max(mSize.x, line.width), mSize.y + line.height};
    mLines.push_back(line);
}

float TextLayout::SizeOf(const ShapedText& text, size_t character) const {
    return text.source.styles[character].size.value_or(mBox.fontSize) * mShrink;
}

void TextLayout::Place(const ShapedText& text, const Rect& area, Vec2 alignment, std::vector<Glyph>& glyphs) const {
    glyphs.clear();
    float top = area.max.y - (area.Size().y - mSize.y) * (1 - alignment.y);
    for (const Line& line : mLines) {
        Vec2 pen{area.min.x + (area.Size().x - line.width) * alignment.x,
                 top - (line.height + Fonts::kCapHeight * line.largestSize) / 2};
        for (const ShapedGlyph& glyph : text.glyphs) {
            if (glyph.character < line.begin || glyph.character >= line.end) continue;
            const float size = SizeOf(text, glyph.character);
            glyphs.push_back({glyph.id, pen + glyph.offset * size, size, text.source.styles[glyph.character].color,
                              glyph.character, glyph.advance * size});
            pen.x += glyph.advance * size;
        }
        top -= line.height;
    }
}

}  // namespace wm
