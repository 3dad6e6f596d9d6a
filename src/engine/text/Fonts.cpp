/*
 * Shapes paragraphs into positioned glyphs with raqm and reads glyph outlines with FreeType,
 * falling back to other faces where the main one lacks a character. A face's number ties the parts
 * together: it indexes the table of sources and the opened faces, and travels in each glyph's id
 * from shaping to the outline. Both paths use the same load flags and the source's scale, so
 * advances and outlines agree.
 */
#include "engine/text/Fonts.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <raqm.h>

#include <array>
#include <optional>
#include <span>
#include <string>

#include "engine/core/Log.h"
#include "engine/text/Scripts.h"

namespace wm {
namespace {

constexpr std::string_view kFontFolder = "/usr/share/fonts/";
/// Faces are set to this many pixels an em; the results are scaled, so it only decides their precision.
constexpr int kEmPixels = 256;
// FreeType measures in 64ths of a pixel, so an em is 256 * 64 = 16384 units and 8192 units are
// half an em.
constexpr float kEmsPerUnit = 1.f / (kEmPixels * 64);
constexpr int kLoadFlags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;

struct FaceSource {
    std::string_view file;
    int indexInFile;
    /// Brings its letters to the size and weight of the main face's.
    float scale, thickening;
    float lineHeight;
};

// The order must match the rows of `kSources`, and the four Han faces must follow the order of
// `HanStyle`.
enum Face { kMain, kEuropean, kArabic, kThai, kSimplified, kTraditional, kJapanese, kKorean, kMath, kSymbols, kCount };

constexpr std::string_view kHanFile = "opentype/noto/NotoSansCJK-Bold.ttc";
constexpr std::array<FaceSource, kCount> kSources{{
    {"opentype/league-spartan/LeagueSpartan-ExtraBold.otf", 0, 1, 0, Fonts::kLineHeight},
    {"truetype/noto/NotoSans-Bold.ttf", 0, 0.9f, 0.010f, Fonts::kLineHeight},
    {"truetype/noto/NotoSansArabic-Bold.ttf", 0, 0.9f, 0.006f, 1.35f},
    {"truetype/noto/NotoSansThai-Bold.ttf", 0, 0.94f, 0.004f, 1.35f},
    {kHanFile, 2, 0.88f, 0.003f, 1.2f},
    {kHanFile, 3, 0.88f, 0.003f, 1.2f},
    {kHanFile, 0, 0.88f, 0.003f, 1.2f},
    {kHanFile, 1, 0.88f, 0.003f, 1.2f},
    {"truetype/noto/NotoSansMath-Regular.ttf", 0, 1.2f, 0.03f, Fonts::kLineHeight},
    {"truetype/noto/NotoSansSymbols2-Regular.ttf", 0, 0.9f, 0.01f, Fonts::kLineHeight},
}};

// Kana or Hangul in the text outweighs the preferred style, and kana is tested first. Otherwise
// the style is an offset: Korean, 3, gives `kSimplified` + 3 = `kKorean`.
Face HanFaceFor(std::u32string_view text, HanStyle preferred) {
    if (std::ranges::any_of(text, Scripts::IsKana)) return kJapanese;
    if (std::ranges::any_of(text, Scripts::IsHangul)) return kKorean;
    return static_cast<Face>(kSimplified + static_cast<int>(preferred));
}

/// Turns FreeType's curves into straight edges.
class Flattener {
public:
    static std::vector<GlyphOutline::Edge> Flatten(FT_Outline& outline, float scale) {
        Flattener flattener;
        flattener.mScale = scale;
        // FreeType closes each contour with a line back to its start, so the edges form the closed
        // loops that counting crossings needs. A step that returned anything but 0 would stop the
        // walk.
        const FT_Outline_Funcs steps{Move, Line, Conic, Cubic};
        FT_Outline_Decompose(&outline, &steps, &flattener);
        return std::move(flattener.mEdges);
    }

private:
    using Point = const FT_Vector*;
    static constexpr int kPiecesPerCurve = 10;

    static Flattener& Self(void* self) { return *static_cast<Flattener*>(self); }
    static int Move(Point to, void* self) {
        Self(self).mPen = Self(self).InEms(to);
        return 0;
    }
    static int Line(Point to, void* self) {
        Self(self).LineTo(Self(self).InEms(to));
        return 0;
    }
    static int Conic(Point control, Point to, void* self) {
        Flattener& f = Self(self);
        // A quadratic curve equals a cubic whose inner points lie two thirds of the way from each
        // end to the control point: for 0, 3, 6 they are 2 and 4.
        f.CurveTo(glm::mix(f.mPen, f.InEms(control), 2 / 3.f), glm::mix(f.InEms(to), f.InEms(control), 2 / 3.f),
                  f.InEms(to));
        return 0;
    }
    static int Cubic(Point first, Point second, Point to, void* self) {
        Flattener& f = Self(self);
        f.CurveTo(f.InEms(first), f.InEms(second), f.InEms(to));
        return 0;
    }

    Vec2 InEms(Point point) const { return Vec2(point->x, point->y) * mScale; }
    void LineTo(Vec2 to) {
        if (to != mPen) mEdges.push_back({mPen, to});
        mPen = to;
    }
    void CurveTo(Vec2 b, Vec2 c, Vec2 d) {
        // A copy is needed, since `LineTo` moves the pen with every piece.
        const Vec2 a = mPen;
        for (int piece = 1; piece < kPiecesPerCurve; ++piece) {
            const float t = static_cast<float>(piece) / kPiecesPerCurve, s = 1 - t;
            LineTo(s * s * s * a + 3 * s * s * t * b + 3 * s * t * t * c + t * t * t * d);
        }
        // Ending on the given point, not a computed one, leaves no rounding gap in the contour.
        LineTo(d);
    }

    std::vector<GlyphOutline::Edge> mEdges;
    Vec2 mPen;
    float mScale = 1;
};

}  // namespace

class Fonts::Faces {
public:
    Faces() { FT_Init_FreeType(&mLibrary); }
    // This also closes the faces opened from the library.
    ~Faces() { FT_Done_FreeType(mLibrary); }

    /// Null when the font is not installed.
    FT_Face Get(int face) {
        // An empty optional means not tried yet, while a stored null means that opening failed. A
        // missing font is therefore tried and logged only once.
        if (!mOpened[face]) mOpened[face] = Open(kSources[face]);
        return *mOpened[face];
    }

    std::optional<Face> Find(char32_t character, Face han) {
        const Face script = Scripts::IsArabic(character) ? kArabic : Scripts::IsThai(character) ? kThai : kEuropean;
        const bool mathematical = character >= 0x2200 && character <= 0x22FF;
        // The first face that has the character wins, so the main face goes first and symbols
        // last. Outside the mathematical range the Han face simply stands in the list twice.
        for (const Face face : {kMain, script, mathematical ? kMath : han, han, kSymbols}) {
            if (Get(face) && FT_Get_Char_Index(Get(face), character) != 0) return face;
        }
        return std::nullopt;
    }

    // The face must come from `Get`: one that was never opened would give `kCount`, which is past
    // the end of `kSources`.
    std::uint16_t IndexOf(FT_Face face) const { return std::ranges::find(mOpened, face) - mOpened.begin(); }

private:
    FT_Face Open(const FaceSource& source) {
        const std::string path = std::string(kFontFolder).append(source.file);
        FT_Face face = nullptr;
        if (FT_New_Face(mLibrary, path.c_str(), source.indexInFile, &face) != 0) {
            Log::Error("Cannot open the font {}", path);
            return nullptr;
        }
        // A width of 0 means the same as the height.
        FT_Set_Pixel_Sizes(face, 0, kEmPixels);
        return face;
    }

    FT_Library mLibrary = nullptr;
    std::array<std::optional<FT_Face>, kCount> mOpened;
};

Fonts::Fonts() : mFaces(std::make_unique<Faces>()) {}
Fonts::~Fonts() = default;

bool Fonts::HasCharacter(char32_t character) {
    return mFaces->Find(character, kSimplified).has_value();
}

void Fonts::Shape(std::u32string_view paragraph, std::uint32_t firstCharacter, std::vector<ShapedGlyph>& glyphs) {
    // Without the main face there is nothing to fall back on for characters that no face has.
    if (paragraph.empty() || !mFaces->Get(kMain)) return;
    const std::vector<std::uint32_t> characters(paragraph.begin(), paragraph.end());
    const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), raqm_destroy);
    raqm_set_text(shaper.get(), characters.data(), characters.size());
    raqm_set_freetype_load_flags(shaper.get(), kLoadFlags);
    // Chosen once for the paragraph, so that its Chinese characters do not mix the forms of
    // several countries.
    const Face han = HanFaceFor(paragraph, mHanStyle);
    for (size_t i = 0; i < paragraph.size(); ++i) {
        // Each character gets its own range. One that no face has goes to the main face, which
        // shows its missing glyph.
        raqm_set_freetype_face_range(shaper.get(), mFaces->Get(mFaces->Find(paragraph[i], han).value_or(kMain)), i, 1);
    }
    if (!raqm_layout(shaper.get())) return;

    size_t count = 0;
    const raqm_glyph_t* shaped = raqm_get_glyphs(shaper.get(), &count);
    for (const raqm_glyph_t& glyph : std::span(shaped, count)) {
        const std::uint16_t face = mFaces->IndexOf(glyph.ftface);
        const float scale = kSources[face].scale * kEmsPerUnit;
        // Marks without an advance must stay at zero to sit on their letter, and wider Arabic
        // advances would pull joined letters apart. In the European face 8192 units become 0.5 *
        // 0.9 + 0.010 = 0.46 ems.
        const float thickening = glyph.x_advance != 0 && face != kArabic ? kSources[face].thickening : 0;
        glyphs.push_back({.id = {face, static_cast<std::uint16_t>(glyph.index)},
                          .character = firstCharacter + glyph.cluster,
                          .advance = glyph.x_advance * scale + thickening,
                          .offset = Vec2(glyph.x_offset, glyph.y_offset) * scale,
                          .lineHeight = kSources[face].lineHeight});
    }
}

GlyphOutline Fonts::Outline(GlyphId glyph) {
    const FT_Face face = mFaces->Get(glyph.face);
    // An outline without edges leads to an empty distance field, and so to an atlas entry without
    // a page.
    if (!face || FT_Load_Glyph(face, glyph.index, kLoadFlags) != 0) return {};
    const FaceSource& source = kSources[glyph.face];
    return {Flattener::Flatten(face->glyph->outline, source.scale * kEmsPerUnit), source.thickening};
}

}  // namespace wm
