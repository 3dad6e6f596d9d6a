#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace wm {

inline float Blend(float a, float b, float t) {
    return glm::mix(a, b, t);
}

inline Color Blend(Color a, Color b, float t) {
    return Color::FromVec4(glm::mix(a.ToVec4(), b.ToVec4(), t));
}

/// The value at `t`, from 0 to 1, along evenly spaced keys; `none` when there are no keys.
template <class T>
T RampAt(const std::vector<T>& keys, float t, T none) {
    if (keys.size() < 2) return keys.empty() ? none : keys.front();
    const float place = std::clamp(t, 0.f, 1.f) * float(keys.size() - 1);
    const std::size_t index = std::min(std::size_t(place), keys.size() - 2);
    return Blend(keys[index], keys[index + 1], place - float(index));
}

}  // namespace wm
