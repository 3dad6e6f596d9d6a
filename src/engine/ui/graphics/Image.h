#pragma once

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/SpriteAtlas.h"

namespace wm {

/// The way in which an image grows with its fill amount. The round ones start at the top.
enum class FillDirection { Right, Left, Up, Down, Clockwise, CounterClockwise };

/// A sprite, or without one a plain colour. A sprite with borders is stretched between them.
class Image : public Graphic {
public:
    const Sprite* GetSprite() const { return mSprite; }
    void SetSprite(const Sprite* sprite) { mSprite = sprite; }
    /// "Atlas/name". One that does not exist is logged, and the image keeps what it has.
    void SetSprite(std::string_view path);
    /// Gives the object the sprite's own size.
    void SetNativeSize();
    void SetKeepAspect(bool keep) { mKeepAspect = keep; }
    /// A picture of a thing, such as an icon, rather than a surface that stretches.
    bool KeepsAspect() const { return mKeepAspect; }

    float FillAmount() const { return mFillAmount; }
    /// Kept within 0 to 1.
    void SetFillAmount(float amount) { mFillAmount = amount > 0 ? std::min(amount, 1.f) : 0; }
    void SetFillDirection(FillDirection direction) { mFillDirection = direction; }

    void Describe(Fields& fields) override;

protected:
    void Assemble() override;
    void Draw(const Pen& pen) override;

private:
    Rect Area() const;
    Rect FilledPart() const;

    const Sprite* mSprite = nullptr;
    FillDirection mFillDirection = FillDirection::Right;
    float mFillAmount = 1, mBorderScale = 1;
    bool mKeepAspect = false;
};

}  // namespace wm
