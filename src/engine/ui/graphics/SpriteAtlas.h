#pragma once

#include <map>

#include "engine/ui/graphics/Sprite.h"

namespace wm {

/// A baked set of sprites. Loading reads only its index; a page is decoded when it is first drawn.
class SpriteAtlas {
public:
    /// The atlas of that name ("Kit"), kept as long as the world. Null when there is none; a broken one is logged.
    static const SpriteAtlas* Load(std::string_view name);

    /// Null when there is none.
    const Sprite* Find(std::string_view name) const;

private:
    void Read(std::string_view index);

    std::map<std::string, Sprite, std::less<>> mSprites;
};

/// The sprite "Atlas/name", or null.
const Sprite* FindSprite(std::string_view path);

/// Lets a component declare a sprite field: `fields.Value("lockedSprite", mLocked)`.
void ParseValue(std::string_view text, const Sprite*& sprite);

}  // namespace wm
