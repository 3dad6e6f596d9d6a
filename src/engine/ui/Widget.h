#pragma once

#include "engine/scene/Component.h"

namespace wm {

inline constexpr Rect kEverywhere{{-1e6f, -1e6f}, {1e6f, 1e6f}};

struct Pen;

/// What an object of the interface inherits from its ancestors.
struct Surroundings {
    /// In screen pixels.
    Rect clip = kEverywhere;
    float opacity = 1;
    bool grey = false;
    bool catchesTaps = true;
    /// Moves the picture but not the pose (screen * zoom + shift), so a press never disturbs a tween or a hit.
    float zoom = 1;
    Vec2 shift;
};

/// A component that takes part in the interface. It counts while it runs below a root canvas.
class Widget : public Component {
public:
    /// Layout, first pass, children before parents: takes the size that the content asks for.
    virtual void Measure() {}
    /// Layout, second pass, parents before children: places the children.
    virtual void Arrange() {}
    /// Changes what this object and all below it inherit.
    virtual void Enclose(Surroundings&) const {}
    virtual void Paint(const Pen&) {}
    /// Whether a finger on this point of the object's own plane stops here.
    virtual bool Catches(Vec2) const { return false; }
};

/// Which sides of its rectangle a widget sets from its content.
enum class Fit { None, Width, Height, Both };

constexpr bool FitsAxis(Fit fit, int axis) {
    return static_cast<int>(fit) >> axis & 1;
}
void ParseValue(std::string_view text, Fit& fit);
/// Gives the fitted sides of the object the content's size.
void FitSize(Object& object, Fit fit, Vec2 content);

/// Where content lies in its box: from 0 (left, bottom) to 1 (right, top).
struct Alignment {
    Vec2 at{0.5f};
};

/// "center", "left", "top-right" and so on.
void ParseValue(std::string_view text, Alignment& alignment);

}  // namespace wm
