#pragma once

#include <deque>
#include <unordered_map>

#include "engine/render/Texture.h"
#include "engine/text/Fonts.h"

namespace wm {

struct DistanceField;

/// The distance fields of the glyphs drawn so far. A glyph is made when first asked for, and never moves.
class GlyphAtlas {
public:
    struct Entry {
        /// Null for a glyph without ink.
        const Texture* page = nullptr;
        /// In ems around the glyph's origin.
        Rect bounds;
        /// From its top left to its bottom right.
        Rect uv;
    };

    const Entry& Get(Fonts& fonts, GlyphId glyph);

private:
    Entry Add(const DistanceField& field);
    glm::ivec2 Reserve(glm::ivec2 size);

    std::unordered_map<std::uint32_t, Entry> mEntries;
    std::deque<Texture> mPages;
    glm::ivec2 mCursor;
    int mShelfHeight = 0;
};

}  // namespace wm
