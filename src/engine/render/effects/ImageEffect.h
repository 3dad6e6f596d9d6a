#pragma once

namespace wm {

class Material;
class Texture;

/// Runs the passes of an image effect.
class ImagePasses {
public:
    /// Draws a new picture of that size with the material, whose shader sees `source` as `_MainTex` and `pass` as
    /// `PASS`. The result lasts until the pass after the next.
    virtual const Texture& Run(const Texture& source, Material& material, int pass, int width, int height) = 0;

protected:
    ~ImagePasses() = default;
};

/// For a component beside a Camera: while it runs, it changes all that has been drawn up to and with that camera.
class ImageEffect {
public:
    /// Returns the picture that takes the source's place, of any size, or the source itself to change nothing.
    virtual const Texture& ApplyEffect(const Texture& source, ImagePasses& passes) = 0;

protected:
    ~ImageEffect() = default;
};

}  // namespace wm
