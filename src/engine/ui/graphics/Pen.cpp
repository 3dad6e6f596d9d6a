/*
 * Turns rectangles and fans in an object's own units into screen vertices for a draw list. Quad
 * and Fan send each point through Corner, which applies the plane, the uv rectangle and the
 * opacity, and then add the result under the pen's texture, material and clip.
 */
#include "engine/ui/graphics/Pen.h"

#include "engine/render/Texture.h"

namespace wm {
namespace {

Vertex2D Corner(const Pen& pen, const Texture* texture, const Rect& area, const Rect& uv, Vertex2D look, Vec2 across) {
    const Vec2 local = glm::mix(area.min, area.max, across);
    // Distance fields keep the extra values they came with, which is where Label puts its levels.
    // Everything else carries its local position there.
    if (!texture || texture->Format() != PixelFormat::DistanceField) look.extra = Vec4(local, 0, 0);
    look.position = pen.plane.ToScreen(local);
    // The vertical is flipped: the bottom of the area takes the uv rectangle's larger y.
    look.uv = glm::mix(uv.min, uv.max, Vec2(across.x, 1 - across.y));
    look.color.a *= pen.opacity;
    look.outline.a *= pen.opacity;
    return look;
}

}  // namespace

Vec2 Plane2D::ToLocal(Vec2 screen) const {
    // A collapsed plane has no inverse, and its area could not serve as a divisor.
    if (IsCollapsed()) return {};
    const Vec2 offset = screen - origin;
    // Solves offset = x * right + y * up. With right (2, 0), up (0, 2) and an offset of (4, 6),
    // this is (8, 12) / 4 = (2, 3).
    return Vec2(offset.x * up.y - offset.y * up.x, right.x * offset.y - right.y * offset.x) / Area();
}

Plane2D Plane2D::Zoomed(float zoom, Vec2 shift) const {
    Plane2D zoomed;
    zoomed.right = right * zoom;
    zoomed.up = up * zoom;
    zoomed.origin = origin * zoom + shift;
    return zoomed;
}

Rect Plane2D::ScreenBounds(const Rect& local) const {
    const Vec2 centre = ToScreen(local.Center());
    // Adding the reach of both axes also covers a turned rectangle: right (0, 1), up (-1, 0) and a
    // size of 4 by 2 reach (1, 2) from the centre.
    const Vec2 reach = (glm::abs(right * local.Size().x) + glm::abs(up * local.Size().y)) * 0.5f;
    return {centre - reach, centre + reach};
}

void Pen::Quad(const Texture* texture, const Rect& area, const Rect& uv, const Vertex2D& look) const {
    if (area.IsEmpty()) return;
    const auto at = [&](float x, float y) { return Corner(*this, texture, area, uv, look, {x, y}); };
    list.AddQuad({texture, material, clip}, {at(0, 0), at(0, 1), at(1, 1), at(1, 0)});
}

void Pen::Fan(const Texture* texture, const Rect& area, const Rect& uv, Color color,
              std::span<const Vec2> points) const {
    static constexpr std::uint16_t kTriangle[] = {0, 1, 2};
    const auto at = [&](size_t point) { return Corner(*this, texture, area, uv, {.color = color}, points[point]); };
    // Every triangle starts at point 0, so the points must go round the outline in order. Five
    // points make three triangles, and fewer than three make none.
    for (size_t i = 2; i < points.size(); ++i) {
        const Vertex2D corners[] = {at(0), at(i - 1), at(i)};
        list.AddTriangles({texture, material, clip}, corners, kTriangle);
    }
}

}  // namespace wm
