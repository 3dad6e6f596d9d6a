#pragma once

#include <string>

#include "engine/core/Text.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/graphics/Graphic.h"

namespace wm {

/// Text that wraps and then shrinks to fit its rectangle. A side of length 0 sets no bound.
class Label : public Graphic {
public:
    Label() { SetCatchesTaps(false); }

    /// As it was set, tags included.
    const std::string& Text() const { return mText; }
    /// Ends the label's tie to a key.
    void SetText(std::string_view text);
    /// Every count in the game reads alike.
    void SetNumber(long long number) { SetText(GroupDigits(number)); }
    /// Shows the key's translation, and follows the language from now on.
    void SetKey(std::string_view key);
    /// What the player reads: the text without its tags.
    std::string ShownText();
    /// Off, tags show as they are written: for text that a player typed.
    void SetRichText(bool rich);

    float FontSize() const { return mFontSize; }
    void SetFontSize(float size) { mFontSize = size; }
    /// From 0 (left, bottom) to 1 (right, top).
    void SetAlignment(Vec2 alignment) { mAlignment.at = alignment; }
    Vec2 GetAlignment() const { return mAlignment.at; }
    void SetOutlineColor(Color color) { mOutlineColor = color; }
    Fit GetFit() const { return mFit; }

    /// The width of the text unwrapped, and its height when wrapped to the rectangle; both at the full font size.
    float PreferredWidth();
    float PreferredHeight();
    /// The size at which the text is shown, and whether it sticks out of the rectangle even so.
    float FittedFontSize();
    bool Overflows();
    /// Whether one of its several lines holds a single letter, maybe with punctuation beside it.
    bool LeavesALetterAlone();
    /// The lines that it is shown in, as characters of the shown text.
    const std::vector<TextLayout::Line>& Lines();
    /// Where its letters stand on the screen, from the baseline's descent to the capitals' height; empty when it
    /// shows none.
    Rect TextRect();
    /// The x at which a caret stands after that many characters of a single line, in the label's own units.
    float CaretX(size_t characters);

    void Describe(Fields& fields) override;
    void Measure() override;

protected:
    void OnEnable() override;
    void Draw(const Pen& pen) override;

private:
    /// A layout that is made again only when the text or its box has changed.
    struct CachedLayout {
        std::optional<TextBox> box;
        TextLayout layout;
    };
    struct Placement {
        Rect area;
        Vec2 alignment;
        bool operator==(const Placement&) const = default;
    };

    void Show(std::string_view text);
    void Translate();
    const ShapedText& Shaped();
    TextBox BoxOf(Vec2 size) const;
    /// True when it had to be made again.
    bool Refit(CachedLayout& cached, const TextBox& box);
    void Place();

    std::string mText, mKey;
    float mFontSize = 32, mLineSpacing = 1, mMaxWidth = 0;
    /// Unset, it is half the font size.
    std::optional<float> mMinFontSize;
    /// In ems.
    float mOutline = 0.085f, mShadow = 0.06f;
    Color mOutlineColor = Color::FromHex(0x16233B);
    Alignment mAlignment;
    Fit mFit = Fit::None;
    bool mWrap = true, mRich = true;

    std::optional<ShapedText> mShaped;
    CachedLayout mFitted, mUnwrapped, mWrapped;
    std::optional<Placement> mPlacement;
    std::vector<TextLayout::Glyph> mGlyphs;
};

}  // namespace wm
