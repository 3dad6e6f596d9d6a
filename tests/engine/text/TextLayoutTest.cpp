/*
 * Follows text from bytes to lines: decoding, tags, glyphs and their distance fields, then the
 * breaking and shrinking that fit it into a box. The layout tests mostly work in two steps, first
 * measuring a text without a box and then setting it in one that is a chosen share of that width.
 * This keeps the expectations free of the fonts' real measures.
 */
#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

#include "engine/text/DistanceField.h"
#include "engine/text/Utf8.h"

namespace wm {
namespace {

class TextLayoutTest : public testing::Test {
protected:
    // Replaces the text and its layout together. Without a box the text is measured as it is,
    // which is how the tests find their widths.
    void Set(std::string_view markup, const TextBox& box = {}) {
        text = ShapedText(fonts, RichText::Parse(markup));
        layout.Fit(text, box);
    }

    Fonts fonts;
    ShapedText text;
    TextLayout layout;
};

TEST(Utf8Test, RoundTripsAndReplacesBrokenBytes) {
    // The characters take one, two, three and four bytes.
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aя∞𠮷")), "aя∞𠮷");
    // A sequence cut short becomes a single replacement and does not swallow the z after it; the
    // last three bytes give two.
    EXPECT_EQ(DecodeUtf8("a\xE2\x88z\xC0\x80\xFF"), U"a\uFFFDz\uFFFD\uFFFD");
}

TEST(RichTextTest, TagsNestAndAnythingElseStaysText) {
    const RichText text = RichText::Parse("<color=#FF0000>a<size=50>b</size></color>c <3 <color=x></size>");
    // What stays is no valid tag: a bracket before a digit, a colour that is none, and an end
    // without a beginning.
    EXPECT_EQ(text.characters, U"abc <3 <color=x></size>");
    // Styles go by character, so index 1 is the b inside both tags and index 2 the c after them.
    EXPECT_EQ(text.styles[1].color, Color::FromHex(0xFF0000));
    EXPECT_EQ(text.styles[1].size, 50);
    EXPECT_FALSE(text.styles[2].color || text.styles[2].size);
}

TEST_F(TextLayoutTest, EveryScriptHasGlyphsWithInk) {
    for (const char* line : {"Größe", "Стрела", "سهم", "ลูกศร", "弓箭", "アーチェリー", "양궁", "∞"}) {
        Set(line);
        ASSERT_FALSE(text.glyphs.empty()) << line;
        for (const ShapedGlyph& glyph : text.glyphs) {
            // Glyph 0 is what a font shows for a character it lacks.
            EXPECT_NE(glyph.id.index, 0) << line;
            const DistanceField field(fonts.Outline(glyph.id));
            ASSERT_FALSE(field.texels.empty()) << line;
            // Some texel has to lie inside the shape, in the upper half of the range, while the
            // last corner has to be far enough outside to reach 0.
            EXPECT_GT(std::ranges::max(field.texels), 128) << line;
            EXPECT_EQ(field.texels.back(), 0) << line;
        }
    }
    // A code point for private use, which no script above needs.
    EXPECT_FALSE(fonts.HasCharacter(0xE000));
}

TEST_F(TextLayoutTest, ArabicRunsRightToLeftAroundItsNumbers) {
    Set("سهم 12");
    std::vector<unsigned> order;
    for (const ShapedGlyph& glyph : text.glyphs) order.push_back(glyph.character);
    // Glyphs come in the order seen from the left: the number first, itself read left to right (4,
    // 5), then the space (3), then the letters backwards.
    EXPECT_EQ(order, (std::vector<unsigned>{4, 5, 3, 2, 1, 0}));
}

TEST_F(TextLayoutTest, WrapsThenShrinksAndSplitsWordsLast) {
    Set("Bullseye");
    const float word = layout.Size().x;

    Set("Bullseye Bullseye\n\nBullseye", {.size = {word, 1000}});
    // Two lines from wrapping, one empty line from the doubled break, and the last word. The space
    // at the wrap does not add to the width.
    EXPECT_EQ(layout.LineCount(), 4u);
    EXPECT_FLOAT_EQ(layout.Size().x, word);

    Set("Bullseye", {.size = {word * 0.75f, 1000}, .minFontSize = 16});
    EXPECT_EQ(layout.LineCount(), 1u);
    // The default size of 32 times 0.75 is 24, which is still above the minimum of 16.
    EXPECT_NEAR(layout.FontSize(), 24, 0.3);

    // The word would need 24 to fit, but may not go below 30, so it is split as the last resort.
    Set("Bullseye", {.size = {word * 0.75f, 1000}, .minFontSize = 30});
    EXPECT_EQ(layout.LineCount(), 2u);
    EXPECT_LE(layout.Size().x, word * 0.75f);
}

TEST_F(TextLayoutTest, NoParagraphEndsWithALetterAlone) {
    // Each box holds all but the last letter on a line; punctuation is no letter of its own.
    for (const auto& [line, allButLast] : {std::pair("制限時間内で勝負しよう", "制限時間内で勝負しよ"),
                                           {"制限時間内で勝負しよう。", "制限時間内で勝負しよ"},
                                           {"Aim at the gold a", "Aim at the gold"},
                                           {"Aim at the gold a!", "Aim at the gold"}}) {
        Set(allButLast);
        // Just wide enough for all but the last letter, so filling each line as far as it goes
        // would leave that letter alone.
        const float width = layout.Size().x + 1;
        Set(line, {.size = {width, 1000}});
        ASSERT_EQ(layout.LineCount(), 2u) << line;
        for (const TextLayout::Line& each : layout.Lines()) {
            const std::u32string_view shown =
                std::u32string_view(text.source.characters).substr(each.begin, each.end - each.begin);
            // Counts letters without marks and spaces, so a letter with a full stop behind it
            // still counts as alone.
            EXPECT_GT(std::ranges::count_if(shown, [](char32_t c) { return c != U'。' && c != '!' && c != ' '; }), 1)
                << line;
        }
        EXPECT_LE(layout.Size().x, width);
    }
}

TEST_F(TextLayoutTest, ThaiBreaksBetweenWordsAndRatherAtASpace) {
    // Words as a reader sees them.
    const std::vector<std::u32string> words{U"ผลัด", U"กัน", U"ยิง ", U"ทำ", U"แต้ม", U"ชนะ", U"คู่แข่ง"};
    std::u32string whole;
    std::vector<size_t> wordEnds;
    // Notes where each word ends in the joined text. One word carries its trailing space, so its
    // end lies behind the space.
    for (const std::u32string& word : words) wordEnds.push_back((whole += word).size());
    Set(EncodeUtf8(whole));
    const float fullWidth = layout.Size().x;
    for (float share = 0.3f; share < 1; share += 0.05f) {
        Set(EncodeUtf8(whole), {.size = {fullWidth * share, 1000}});
        for (const TextLayout::Line& line : layout.Lines()) {
            // A line may end before a space that the list counts as part of the word, so that
            // space is stepped over before the comparison.
            const size_t end = line.end < whole.size() && whole[line.end] == ' ' ? line.end + 1 : line.end;
            const bool endsAWord = std::ranges::find(wordEnds, end) != wordEnds.end();
            EXPECT_TRUE(endsAWord) << "a line ends at character " << line.end << " in a box of " << share;
        }
    }

    // The box holds "ดวลกับคู่แข่ง แบบจับ", but the line ends at the end of the phrase.
    Set("ดวลกับคู่แข่ง แบบจับ");
    Set("ดวลกับคู่แข่ง แบบจับเวลา", {.size = {layout.Size().x + 1, 1000}});
    ASSERT_EQ(layout.LineCount(), 2u);
    // The second line begins right behind the space, although more of the next phrase would have
    // fitted on the first.
    EXPECT_EQ(layout.Lines()[1].begin, DecodeUtf8("ดวลกับคู่แข่ง ").size());
}

TEST_F(TextLayoutTest, AShortWordShrinksRatherThanBreaks) {
    // The badge of a round.
    Set("セット2", {.size = {92, 72}, .fontSize = 34, .minFontSize = 16});
    EXPECT_EQ(layout.LineCount(), 1u);
    EXPECT_TRUE(layout.FitsBox());
    EXPECT_GE(layout.FontSize(), 16);

    // A sentence still wraps.
    Set("制限時間内で勝負しよう");
    const float sentence = layout.Size().x;
    Set("制限時間内で勝負しよう", {.size = {sentence * 0.6f, 1000}, .minFontSize = 16});
    EXPECT_EQ(layout.LineCount(), 2u);
    // One line would have needed 32 * 0.6 = 19.2, which the minimum of 16 allows. The sentence
    // keeps its full size and wraps all the same.
    EXPECT_EQ(layout.FontSize(), 32);
}

}  // namespace
}  // namespace wm
