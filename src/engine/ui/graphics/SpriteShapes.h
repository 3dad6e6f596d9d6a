#pragma once

#include "engine/ui/graphics/Pen.h"
#include "engine/ui/graphics/Sprite.h"

namespace wm {

/// `part` runs from 0 to 1 across the area, y up.
Rect PartOf(const Rect& area, const Rect& part);
/// Paints only that part of a sprite which would fill `area`.
void PaintPart(const Pen& pen, const Sprite& sprite, const Rect& area, const Rect& part, Color color);
/// Stretches the middle and keeps the borders, which give way only where the area is too small for them.
void PaintSliced(const Pen& pen, const Sprite& sprite, const Rect& area, float borderScale, Color color);
/// Paints the sector from the top through `turns` of a full turn: clockwise when positive.
void PaintSector(const Pen& pen, const Sprite& sprite, const Rect& area, float turns, Color color);

}  // namespace wm
