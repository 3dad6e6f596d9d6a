#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace wm {

class Texture;

/// A named picture on an atlas page. Sprites live as long as the world, so a plain pointer to one is safe.
struct Sprite {
    std::string name;
    std::shared_ptr<const Texture> page;
    /// From its top left to its bottom right.
    Rect uv;
    /// Its native size in canvas units.
    Vec2 size;
    /// The edges that keep their size when it is stretched: left and bottom, right and top.
    Vec2 lowBorder, highBorder;

    bool IsSliced() const { return lowBorder + highBorder != Vec2(0); }
    /// The page's region for a part of the sprite, given from 0 to 1 with y up.
    Rect Region(const Rect& part) const {
        return {glm::mix(uv.min, uv.max, Vec2(part.min.x, 1 - part.max.y)),
                glm::mix(uv.min, uv.max, Vec2(part.max.x, 1 - part.min.y))};
    }
};

}  // namespace wm
