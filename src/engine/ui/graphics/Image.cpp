/*
 * Paints a sprite, or a plain rectangle without one, as far as the fill amount goes. Area gives
 * the rectangle and FilledPart the share of it to show; Draw then paints a sector for round fills,
 * a sliced picture for sprites with borders, and a simple part otherwise.
 */
#include "engine/ui/graphics/Image.h"

#include "engine/core/Log.h"
#include "engine/ui/graphics/SpriteShapes.h"

namespace wm {

WINDMARK_COMPONENT(Image);

void Image::SetSprite(std::string_view path) {
    const Sprite* sprite = FindSprite(path);
    if (!sprite) return Log::Error("{}: there is no sprite \"{}\"", GetObject().Path(), path);
    mSprite = sprite;
}

void Image::SetNativeSize() {
    if (mSprite) GetObject().SetSize(mSprite->size);
}

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Value("sprite", mSprite)
        .Value("keepAspect", mKeepAspect)
        .Value("borderScale", mBorderScale)
        .Enum("fill", mFillDirection, {"right", "left", "up", "down", "clockwise", "counter-clockwise"})
        .Property<float>("amount", [this](float amount) { SetFillAmount(amount); });
}

void Image::Assemble() {
    const Object& object = GetObject();
    // Anchors in one point and no size delta make an empty rectangle, so the sprite's size is
    // taken instead.
    if (object.AnchorMin() == object.AnchorMax() && object.SizeDelta() == Vec2()) SetNativeSize();
}

void Image::Draw(const Pen& pen) {
    static const Sprite kPlain{.uv = {{0, 0}, {1, 1}}};
    const Sprite& sprite = mSprite ? *mSprite : kPlain;
    const Rect area = Area();
    if (mFillAmount <= 0 || area.IsEmpty()) return;

    // Relies on the two round directions standing last in the enum.
    if (mFillDirection >= FillDirection::Clockwise) {
        const float turns = mFillDirection == FillDirection::Clockwise ? mFillAmount : -mFillAmount;
        PaintSector(pen, sprite, area, turns, GetColor());
    } else if (sprite.IsSliced()) {
        // The rectangle is shrunk to its filled part before slicing, whereas PaintPart below gets
        // the whole rectangle and the part separately.
        PaintSliced(pen, sprite, PartOf(area, FilledPart()), mBorderScale, GetColor());
    } else {
        PaintPart(pen, sprite, area, FilledPart(), GetColor());
    }
}

Rect Image::Area() const {
    Rect box = GetObject().LocalRect();
    if (!mKeepAspect || !mSprite) return box;
    // A sprite of 100 by 50 in a box of 200 by 200 has room for 2 and 4 times its size. The
    // smaller wins, which gives 200 by 100 in the middle of the box.
    const Vec2 room = box.Size() / mSprite->size;
    const Vec2 half = mSprite->size * std::min(room.x, room.y) * 0.5f;
    return {box.Center() - half, box.Center() + half};
}

Rect Image::FilledPart() const {
    // Parts are fractions of the area: an amount of 0.25 that grows to the left covers x from 0.75
    // to 1.
    switch (mFillDirection) {
        case FillDirection::Left: return {{1 - mFillAmount, 0}, {1, 1}};
        case FillDirection::Up: return {{0, 0}, {1, mFillAmount}};
        case FillDirection::Down: return {{0, 1 - mFillAmount}, {1, 1}};
        default: return {{0, 0}, {mFillAmount, 1}};
    }
}

}  // namespace wm
