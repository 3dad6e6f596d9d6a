#pragma once

#include "engine/render/Bounds.h"
#include "engine/scene/Component.h"

namespace wm {

/// The light and the air of a place. The defaults are the studio light of showcases and of meshes in a canvas.
struct Lighting {
    Vec3 toSun{-0.5f, 0.65f, -0.58f};
    Color sunColor = Color::FromHex(0x786A50);
    /// The light that falls on what faces up, and on what faces down, in sun and shade alike.
    Color skyLight = Color::FromHex(0xAEB8D0), groundLight = Color::FromHex(0x85828A);

    Color hazeColor = Color::FromHex(0xBCDDF7);
    float hazeStart = 30, hazeEnd = 900, hazeAmount = 0;

    Color zenith = Color::FromHex(0x2F8FEF), middleSky = Color::FromHex(0x7CC6FB), horizon = Color::FromHex(0xDDF2FF);
    /// Where the sun is seen, which need not be where the light comes from: targets must be lit from the front.
    Vec3 sunPlace{-0.2f, 0.4f, 0.9f};
    Color sunGlow = Color::FromHex(0xFFF6D2);
    float sunSize = 3;

    /// How far, in metres, a gust bends what sways fully.
    Vec3 wind{0.16f, 0, 0.04f};
    /// Where shadows fall, from the environment's position. The smaller it is, the sharper they are.
    Bounds shadowArea{{-16, 0, 0}, {16, 4, 50}};
};

/// Gives the scene its sun, sky, haze, wind and shadows while it runs.
class Environment : public Component {
public:
    void Describe(Fields& fields) override;

    Lighting lighting{.hazeAmount = 0.6f};

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace wm
