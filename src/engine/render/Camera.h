#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace wm {

class Texture;
struct Viewpoint;

/// Looks along its object's z axis. Cameras draw in the order of their depth, each over the ones before it.
/// Screen points are the game's pixels (those of the target texture, if there is one), with the distance ahead as z.
class Camera : public Component {
public:
    /// What the camera starts from. With Depth, the picture so far shows through.
    enum class Clear { Sky, Color, Depth };

    /// The running camera marked `main` that was enabled last, or none.
    static Camera* Main();

    Ray ScreenPointToRay(Vec2 point) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;

    Vec2 PixelSize() const;
    Viewpoint GetViewpoint() const;
    void Describe(Fields& fields) override;

    /// In millimetres. The sensor's width is fitted to the picture's.
    float focalLength = 60;
    Vec2 sensorSize{36, 24};
    /// Moves the view right and up, in sensor widths and sensor heights.
    Vec2 lensShift;
    /// When above 0: the angle from the picture's bottom to its top, in place of the lens and the sensor.
    float fieldOfView = 0;
    float nearClip = 0.1f, farClip = 1500;

    int depth = 0;
    std::uint32_t layerMask = ~0u;
    Clear clear = Clear::Sky;
    Color background = kClear;
    bool main = false;
    /// Draws the interface on its layers, and no scene.
    bool screenSpace = false;
    /// A render texture to draw into instead of the screen. Such a camera sees by studio light.
    std::shared_ptr<Texture> target;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// What the picture covers of the plane one metre ahead.
    Rect Window() const;
    Vec3 LocalDirection(Vec2 point) const;
};

}  // namespace wm
