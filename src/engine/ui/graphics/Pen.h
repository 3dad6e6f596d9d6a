#pragma once

#include "engine/render/DrawList.h"

namespace wm {

/// An object's own plane as the screen sees it. Depth plays no part, so a z scale of 0 does no harm.
struct Plane2D {
    Vec2 right{1, 0}, up{0, 1}, origin;

    Plane2D() = default;
    explicit Plane2D(const Mat4& localToWorld) : right(localToWorld[0]), up(localToWorld[1]), origin(localToWorld[3]) {}

    /// True when nothing of it can be seen or touched.
    bool IsCollapsed() const { return std::abs(Area()) < 1e-8f; }
    Vec2 ToScreen(Vec2 local) const { return origin + right * local.x + up * local.y; }
    /// A collapsed plane has only its origin.
    Vec2 ToLocal(Vec2 screen) const;
    Plane2D Zoomed(float zoom, Vec2 shift) const;
    Rect ScreenBounds(const Rect& local) const;

private:
    float Area() const { return right.x * up.y - right.y * up.x; }
};

/// Paints in one object's own units, with the clip and the opacity that its ancestors give it. Except in text, a
/// material's shader finds each point's place in those units in `vExtra.xy`.
struct Pen {
    DrawList& list;
    Plane2D plane;
    Rect clip = kNoClip;
    float opacity = 1;
    const Material* material = nullptr;

    /// `uv` runs from the top left to the bottom right. `look` gives all that the corners share.
    void Quad(const Texture* texture, const Rect& area, const Rect& uv, const Vertex2D& look) const;
    /// A convex or star-shaped polygon around its first point. Points run from 0 to 1 across `area`.
    void Fan(const Texture* texture, const Rect& area, const Rect& uv, Color color, std::span<const Vec2> points) const;
};

}  // namespace wm
