/*
 * Turns text into glyphs in steps whose results are kept until their input changes, and paints
 * them in coats. Show stores the text and drops its shaping; Shaped makes that again and voids the
 * layouts; Refit fits a layout to a box, and Place sets the glyphs of the shown layout in the
 * rectangle. Methods that tell how the text is shown call Place first, so they never read an
 * outdated layout.
 */
#include "engine/ui/graphics/Label.h"

#include "engine/text/DistanceField.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Scripts.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Interface.h"
#include "engine/ui/graphics/Pen.h"

namespace wm {
namespace {

/// Leaves the field some room to fade out in.
constexpr float kThickestOutline = DistanceField::kReach * 0.8f;
/// What the soft edge of small text needs, in ems.
constexpr float kEdgeRoom = 0.07f;
/// How far most letters reach below the baseline, in ems.
constexpr float kDescent = 0.2f;

/// One coat of paint over all glyphs. Lengths are in ems.
struct Coat {
    float thickening = 0, drop = 0;
    /// Unset, each glyph has its own colour.
    std::optional<Color> color;
};

void PaintCoat(const Pen& pen, std::span<const TextLayout::Glyph> glyphs, Color textColor, const Coat& coat) {
    Fonts& fonts = Shared<Fonts>();
    GlyphAtlas& atlas = Shared<GlyphAtlas>();
    const float level = DistanceField::LevelAt(coat.thickening);
    // The field reaches further than this coat; what it would leave clear is not drawn.
    const float unused = std::max(0.f, DistanceField::kReach - coat.thickening - kEdgeRoom);
    for (const TextLayout::Glyph& glyph : glyphs) {
        const GlyphAtlas::Entry& entry = atlas.Get(fonts, glyph.id);
        if (!entry.page) continue;
        // At a size of 32, a drop of 0.06 ems moves the glyph down by 1.92 units.
        const Vec2 origin = glyph.origin - Vec2(0, coat.drop * glyph.size);
        const Rect area{origin + (entry.bounds.min + unused) * glyph.size,
                        origin + (entry.bounds.max - unused) * glyph.size};
        // Takes the same share off the texture as off the area, so the glyph keeps its scale. With
        // bounds 1 em wide, a uv width of 0.05 and 0.1 ems unused, each side loses 0.005.
        const Vec2 trim = entry.uv.Size() * unused / entry.bounds.Size();
        // The coat's colour comes before the glyph's own, and that before the label's. The label's
        // alpha is left out here because the next step applies it to all three, which fades
        // outline and shadow along with the letters.
        Color color = coat.color.value_or(glyph.color.value_or(textColor.WithAlpha(1)));
        color.a *= textColor.a;
        pen.Quad(entry.page, area, {entry.uv.min + trim, entry.uv.max - trim},
                 {.color = color, .extra = {level, level, 0, 0}});
    }
}

}  // namespace

WINDMARK_COMPONENT(Label);

void Label::SetText(std::string_view text) {
    Show(text);
    // With no key, Translate leaves this text alone when the language changes or the label is
    // enabled.
    mKey.clear();
}

void Label::SetKey(std::string_view key) {
    mKey = key;
    Shared<Interface>().LanguageChanged.Subscribe(this, [this] { Translate(); });
    Translate();
}

std::string Label::ShownText() {
    return EncodeUtf8(Shaped().source.characters);
}

void Label::SetRichText(bool rich) {
    // Tags are read during shaping, so the same text has to be shaped again.
    if (std::exchange(mRich, rich) != rich) mShaped.reset();
}

float Label::PreferredWidth() {
    Refit(mUnwrapped, BoxOf({}));
    return mUnwrapped.layout.Size().x;
}

float Label::PreferredHeight() {
    Refit(mWrapped, BoxOf({GetObject().Size().x, 0}));
    return mWrapped.layout.Size().y;
}

float Label::FittedFontSize() {
    Place();
    return mFitted.layout.FontSize();
}

bool Label::Overflows() {
    Place();
    return !mFitted.layout.FitsBox();
}

bool Label::LeavesALetterAlone() {
    Place();
    return mFitted.layout.LeavesALetterAlone(Shaped());
}

const std::vector<TextLayout::Line>& Label::Lines() {
    Place();
    return mFitted.layout.Lines();
}

Rect Label::TextRect() {
    Place();
    std::optional<Rect> letters;
    for (const TextLayout::Glyph& glyph : mGlyphs) {
        if (glyph.advance <= 0) continue;
        const Rect box{glyph.origin - Vec2(0, kDescent * glyph.size),
                       glyph.origin + Vec2(glyph.advance, Fonts::kCapHeight * glyph.size)};
        letters = letters ? Rect{glm::min(letters->min, box.min), glm::max(letters->max, box.max)} : box;
    }
    if (!letters) return {};
    const Object& object = GetObject();
    // The corners may change places on the way to the world, as in a mirrored label, so the
    // smaller and larger are sorted out again.
    const Vec2 first = object.ToWorld({letters->min, 0}), last = object.ToWorld({letters->max, 0});
    return {glm::min(first, last), glm::max(first, last)};
}

float Label::CaretX(size_t characters) {
    Place();
    const TextLayout::Glyph* before = nullptr;
    for (const TextLayout::Glyph& glyph : mGlyphs) {
        // Looks for the highest character index below the count, not for the last glyph in the
        // list, since glyphs of right-to-left text need not be in the order of their characters.
        const bool later = !before || glyph.character > before->character;
        if (glyph.character < characters && glyph.advance > 0 && later) before = &glyph;
    }
    // Before the first character the caret stands at the first glyph. In an empty label the
    // alignment decides: 0.5 in an area from 0 to 200 gives 100.
    if (!before)
        return mGlyphs.empty() ? glm::mix(mPlacement->area.min.x, mPlacement->area.max.x, mAlignment.at.x)
                               : mGlyphs.front().origin.x;
    // Arabic runs to the left, so the place after a letter is at its origin; for other scripts it
    // is one advance further right.
    return before->origin.x + (Scripts::IsArabic(Shaped().source.characters[before->character]) ? 0 : before->advance);
}

void Label::Describe(Fields& fields) {
    Graphic::Describe(fields);
    // Show, unlike SetText, keeps the key, so a text read after the key does not end the tie.
    fields.Custom("text", [this](std::string_view text) { Show(text); })
        .Custom("key", [this](std::string_view key) { SetKey(key); })
        .Value("fontSize", mFontSize)
        .Property<float>("minFontSize", [this](float size) { mMinFontSize = size; })
        .Value("align", mAlignment)
        .Value("wrap", mWrap)
        .Value("lineSpacing", mLineSpacing)
        .Value("rich", mRich)
        .Value("outline", mOutline)
        .Value("outlineColor", mOutlineColor)
        .Value("shadow", mShadow)
        .Value("fit", mFit)
        .Value("maxWidth", mMaxWidth);
}

void Label::Measure() {
    if (FitsAxis(mFit, 0)) {
        FitSize(GetObject(), Fit::Width,
                Vec2(mMaxWidth > 0 ? std::min(PreferredWidth(), mMaxWidth) : PreferredWidth()));
    }
    // The height comes second because PreferredHeight wraps to the width that the object has by
    // then.
    if (FitsAxis(mFit, 1)) FitSize(GetObject(), Fit::Height, Vec2(PreferredHeight()));
}

void Label::OnEnable() {
    // Asks again on enabling, as the key itself is shown when no translator was set at the time of
    // SetKey.
    Translate();
}

void Label::Draw(const Pen& pen) {
    const Rect box = GetObject().LocalRect();
    // The box is grown by the font size on every side, since outline and shadow reach past it. An
    // empty box says nothing about where the text ends, so it never counts as masked away.
    const bool maskedAway =
        pen.plane.ScreenBounds({box.min - mFontSize, box.max + mFontSize}).Intersection(pen.clip).IsEmpty();
    if (mText.empty() || (maskedAway && !box.IsEmpty())) return;
    Place();
    // Whole coats, since a letter's outline must not cover its neighbour's face.
    const float outline = std::min(mOutline, kThickestOutline);
    // The coats go from back to front: shadow, outline, faces. The shadow is thickened like the
    // outline, so both have the same shape.
    if (mShadow != 0) PaintCoat(pen, mGlyphs, GetColor(), {outline, mShadow, mOutlineColor});
    if (outline > 0) PaintCoat(pen, mGlyphs, GetColor(), {outline, 0, mOutlineColor});
    PaintCoat(pen, mGlyphs, GetColor(), {});
}

void Label::Show(std::string_view text) {
    if (mText == text) return;
    mText = text;
    mShaped.reset();
}

void Label::Translate() {
    if (mKey.empty()) return;
    const auto& translate = Shared<Interface>().Translate;
    Show(translate ? translate(mKey) : mKey);
}

const ShapedText& Label::Shaped() {
    if (!mShaped) {
        mShaped.emplace(Shared<Fonts>(), mRich ? RichText::Parse(mText) : RichText::Plain(mText));
        // The layouts belong to the old shaping. Without a box, each is fitted anew when it is
        // next asked for.
        mFitted.box = mUnwrapped.box = mWrapped.box = std::nullopt;
    }
    return *mShaped;
}

TextBox Label::BoxOf(Vec2 size) const {
    // A size of 300 by 0 bounds only the width, as PreferredHeight needs; PreferredWidth leaves
    // both sides open.
    const auto bound = [](float side) { return side > 0 ? side : TextBox::kUnbounded; };
    return {{bound(size.x), bound(size.y)}, mFontSize, mMinFontSize.value_or(mFontSize / 2), mLineSpacing, mWrap};
}

bool Label::Refit(CachedLayout& cached, const TextBox& box) {
    // Must come before the comparison, because shaping a changed text clears the cached box. The
    // other way round, the old layout would pass as current.
    const ShapedText& text = Shaped();
    if (cached.box == box) return false;
    cached.box = box;
    cached.layout.Fit(text, box);
    return true;
}

void Label::Place() {
    const Placement placement{GetObject().LocalRect(), mAlignment.at};
    // Refit stands first so that it runs on every call. The box holds font size and spacing, so a
    // setter that only stores them still leads to a new fit here, while a new alignment alone just
    // places the glyphs again.
    if (!Refit(mFitted, BoxOf(GetObject().Size())) && mPlacement == placement) return;
    mPlacement = placement;
    mFitted.layout.Place(Shaped(), placement.area, placement.alignment, mGlyphs);
}

}  // namespace wm
