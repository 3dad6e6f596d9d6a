#include "engine/ui/graphics/SpriteShapes.h"

namespace wm {
namespace {

constexpr float kHardestSqueeze = 1.5f;

/// Where a ray from the middle of the unit square leaves it.
Vec2 EdgePoint(float turns) {
    const Vec2 direction(std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi));
    return 0.5f + direction * 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
}

}  // namespace

Rect PartOf(const Rect& area, const Rect& part) {
    return {glm::mix(area.min, area.max, part.min), glm::mix(area.min, area.max, part.max)};
}

void PaintPart(const Pen& pen, const Sprite& sprite, const Rect& area, const Rect& part, Color color) {
    pen.Quad(sprite.page.get(), PartOf(area, part), sprite.Region(part), {.color = color});
}

void PaintSliced(const Pen& pen, const Sprite& sprite, const Rect& area, float borderScale, Color color) {
    if (area.IsEmpty() || borderScale <= 0) return;
    const Vec2 room = area.Size() / glm::max(sprite.lowBorder + sprite.highBorder, 1e-3f);
    // A lower area shrinks the ends with it, so that they stay round; a narrower one, like an empty bar, squeezes them.
    const float scaleY = std::min(borderScale, room.y);
    const bool stretchesY = sprite.lowBorder.y + sprite.highBorder.y > 0;
    const float naturalScale = stretchesY ? scaleY : area.Size().y / sprite.size.y;
    const Vec2 scale(std::min(naturalScale, room.x), scaleY);

    const Vec2 places[] = {area.min, area.min + sprite.lowBorder * scale, area.max - sprite.highBorder * scale,
                           area.max};
    const Vec2 cuts[] = {Vec2(0), sprite.lowBorder / sprite.size, 1.f - sprite.highBorder / sprite.size, Vec2(1)};
    // A middle that is squeezed hard would be read from a small, blurred mipmap, so only some of it is used.
    const Vec2 usable = (places[2] - places[1]) * kHardestSqueeze / (sprite.size * naturalScale);
    const Vec2 spare = glm::max(cuts[2] - cuts[1] - usable, 0.f) * 0.5f;
    const Vec2 starts[] = {cuts[0], cuts[1] + spare, cuts[2]}, ends[] = {cuts[1], cuts[2] - spare, cuts[3]};

    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const auto cell = [x, y](const Vec2* low, const Vec2* high) {
                return Rect{{low[x].x, low[y].y}, {high[x].x, high[y].y}};
            };
            pen.Quad(sprite.page.get(), cell(places, places + 1), sprite.Region(cell(starts, ends)), {.color = color});
        }
    }
}

void PaintSector(const Pen& pen, const Sprite& sprite, const Rect& area, float turns, Color color) {
    std::array<Vec2, 7> points{Vec2(0.5f), EdgePoint(0)};
    size_t count = 2;
    for (const float corner : {0.125f, 0.375f, 0.625f, 0.875f}) {
        if (corner < std::abs(turns)) points[count++] = EdgePoint(std::copysign(corner, turns));
    }
    points[count++] = EdgePoint(turns);
    pen.Fan(sprite.page.get(), area, sprite.uv, color, std::span(points).first(count));
}

}  // namespace wm
