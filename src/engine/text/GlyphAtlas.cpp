/*
 * Packs distance fields into texture pages and remembers where each glyph went. Fields stand side
 * by side on shelves, and a page that has no room for the next shelf is followed by a new one.
 */
#include "engine/text/GlyphAtlas.h"

#include <utility>

#include "engine/text/DistanceField.h"

namespace wm {
namespace {

constexpr int kPageSize = 2048;

}  // namespace

const GlyphAtlas::Entry& GlyphAtlas::Get(Fonts& fonts, GlyphId glyph) {
    // Face 2 with index 5 has the key 0x20005. Glyphs without ink are stored too, so they are not
    // made again.
    const auto [place, isNew] = mEntries.try_emplace(std::uint32_t{glyph.face} << 16 | glyph.index);
    if (isNew) place->second = Add(DistanceField(fonts.Outline(glyph)));
    return place->second;
}

GlyphAtlas::Entry GlyphAtlas::Add(const DistanceField& field) {
    if (field.texels.empty()) return {};
    // This must come before `mPages.back()`, as it may add the page.
    const glm::ivec2 corner = Reserve({field.width, field.height});
    mPages.back().Write(corner.x, corner.y, field.width, field.height, field.texels);
    // A field's rows run from the bottom, so it lies upside down in the page.
    const Vec2 topLeft(corner.x, corner.y + field.height), bottomRight(corner.x + field.width, corner.y);
    return {&mPages.back(), field.bounds, {topLeft / float{kPageSize}, bottomRight / float{kPageSize}}};
}

glm::ivec2 GlyphAtlas::Reserve(glm::ivec2 size) {
    if (mCursor.x + size.x > kPageSize) mCursor = {0, mCursor.y + std::exchange(mShelfHeight, 0)};
    if (mPages.empty() || mCursor.y + size.y > kPageSize) {
        mPages.emplace_back(kPageSize, kPageSize, PixelFormat::DistanceField, Sampling{.mipmaps = false});
        mCursor = {0, 0};
        mShelfHeight = 0;
    }
    mShelfHeight = std::max(mShelfHeight, size.y);
    return std::exchange(mCursor, {mCursor.x + size.x, mCursor.y});
}

}  // namespace wm
