#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace wm {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// Maps progress from 0 to 1 onto the eased progress.
float Evaluate(Ease ease, float t);
/// The ease with that enumerator's name.
std::optional<Ease> ParseEase(std::string_view name);

/// A smooth line through points (time, value) in rising order of time, level beyond its ends.
struct Curve {
    std::vector<Vec2> points;

    /// With no points, the value is the time.
    float Evaluate(float time) const;
};

/// In a template: "time value  time value ...".
void ParseValue(std::string_view text, Curve& curve);
void ParseValue(std::string_view text, Ease& ease);

}  // namespace wm
