#pragma once

#include <span>

#include "engine/render/Drawable.h"

namespace wm {

/// A band through points of the world that always turns its face to the viewer.
class Ribbon : public Drawable {
public:
    Ribbon();
    void Describe(Fields& fields) override;

    /// Both are spread evenly from the first point to the last. Widths grow with the object's scale.
    std::vector<float> widths{0.02f};
    std::vector<Color> colors;

protected:
    void SubmitBand(RenderQueue& queue, std::span<const Vec3> points) const;
};

/// A line through objects (a bow's string) or through points.
class Line : public Ribbon {
public:
    void Submit(RenderQueue& queue) const override;
    void Describe(Fields& fields) override;

    /// The line runs through these objects, and then through the points.
    std::vector<Handle<Object>> through;
    std::vector<Vec3> points;
    bool pointsInWorld = false;
    /// Draws each pair of points apart from the others, as for a grid.
    bool pairs = false;

private:
    mutable std::vector<Vec3> mPath;
};

/// The path that its object has lately taken, from the newest point to the oldest. It starts afresh when enabled.
class Trail : public Ribbon {
public:
    void Clear();
    void Submit(RenderQueue& queue) const override;
    void Describe(Fields& fields) override;

    /// How long a point lasts.
    float seconds = 0.3f;
    bool emitting = true;

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    std::vector<Vec3> mPoints;
    std::vector<double> mTimes;
};

}  // namespace wm
