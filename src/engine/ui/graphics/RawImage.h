#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace wm {

class Texture;

/// A whole texture, such as a camera's picture. Without one it paints nothing.
class RawImage : public Graphic {
public:
    const std::shared_ptr<const Texture>& GetTexture() const { return mTexture; }
    void SetTexture(std::shared_ptr<const Texture> texture) { mTexture = std::move(texture); }

    void Describe(Fields& fields) override;

protected:
    void Draw(const Pen& pen) override;

private:
    std::shared_ptr<const Texture> mTexture;
    /// Left, top, width and height; a texture from a file repeats beyond 1.
    Vec4 mRegion{0, 0, 1, 1};
};

}  // namespace wm
