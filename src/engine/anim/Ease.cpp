/*
 * Shapes progress over time, either by a named ease or by a Curve through given points. The number
 * of an ease holds both its family and its shape: Evaluate takes it apart and ParseEase counts up
 * to it, so the enumeration, kFamilies and kShapes must keep the same order.
 */
#include "engine/anim/Ease.h"

#include <stdexcept>

#include "engine/scene/Fields.h"

namespace wm {
namespace {

// Four parabolas that meet at height 1. The stiffness is the span squared, so at t = 1 / 2.75 the
// first gives 1 and the second 0.25 + 0.75.
float BounceOut(float t) {
    constexpr float kStiffness = 7.5625f, kSpan = 2.75f;
    const auto arc = [t](float centre, float floor) {
        return kStiffness * (t - centre / kSpan) * (t - centre / kSpan) + floor;
    };
    if (t < 1 / kSpan) return arc(0, 0);
    if (t < 2 / kSpan) return arc(1.5f, 0.75f);
    return t < 2.5f / kSpan ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

// Makes "Back" dip to about -0.1 before it rises.
constexpr float kOvershoot = 1.70158f;

/// The "in" shape of each family, in the order of the enumeration. The other two are mirrored from it.
struct Family {
    std::string_view name;
    float (*in)(float);
};
constexpr Family kFamilies[] = {
    {"Sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Quart", [](float t) { return t * t * t * t; }},
    {"Quint", [](float t) { return t * t * t * t * t; }},
    {"Expo", [](float t) { return std::exp2(10 * (t - 1)); }},
    {"Circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {"Back", [](float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); }},
    {"Elastic", [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f); }},
    {"Bounce", [](float t) { return 1 - BounceOut(1 - t); }},
};
constexpr std::string_view kShapes[] = {"In", "Out", "InOut"};
constexpr int kShapeCount = std::size(kShapes);

}  // namespace

float Evaluate(Ease ease, float t) {
    // Keeps the ends exact, which the formulas alone would not: "Expo" gives about 0.001 at 0.
    if (ease == Ease::Linear || t <= 0 || t >= 1) return std::clamp(t, 0.f, 1.f);
    // OutQuad is 5, so the index is 4: 4 / 3 picks family 1, Quad, and 4 % 3 shape 1, Out.
    const int index = static_cast<int>(ease) - 1;
    const auto in = kFamilies[index / kShapeCount].in;
    switch (index % kShapeCount) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        // Two half-sized copies, the second turned round: InOutQuad gives 0.125 at 0.25 and 0.875
        // at 0.75.
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

std::optional<Ease> ParseEase(std::string_view name) {
    if (name == "Linear") return Ease::Linear;
    int index = 1;
    for (const Family& family : kFamilies) {
        for (const std::string_view shape : kShapes) {
            // "InOutQuad" also starts with "In", but "OutQuad" is no family, so the search goes on
            // to the right shape.
            if (name.starts_with(shape) && name.substr(shape.size()) == family.name) return static_cast<Ease>(index);
            ++index;
        }
    }
    return std::nullopt;
}

// Without points the time itself is returned, and outside them the nearest end value holds.
// Between two points runs a cubic whose slopes come from the neighbours, so it passes the points
// without a kink.
float Curve::Evaluate(float time) const {
    if (points.empty()) return time;
    if (time <= points.front().x) return points.front().y;
    if (time >= points.back().x) return points.back().y;
    // At either end the missing neighbour is replaced by the point itself, which leaves the slope
    // of the one segment there.
    const auto slopeAt = [this](std::size_t i) {
        const Vec2 span = points[std::min(i + 1, points.size() - 1)] - points[i == 0 ? 0 : i - 1];
        return span.y / span.x;
    };
    std::size_t i = 0;
    while (points[i + 1].x <= time) ++i;
    const Vec2 span = points[i + 1] - points[i];
    const float t = (time - points[i].x) / span.x;
    // How far the end slopes differ from the straight line. For points (0, 0), (1, 1), (2, 0) at
    // 0.5 it is 0.5, which lifts the result from 0.5 to 0.625.
    const float bend = (1 - t) * (slopeAt(i) * span.x - span.y) - t * (slopeAt(i + 1) * span.x - span.y);
    return points[i].y + t * span.y + t * (1 - t) * bend;
}

void ParseValue(std::string_view text, Curve& curve) {
    std::vector<float> numbers;
    ParseValue(text, numbers);
    curve.points.clear();
    for (std::size_t i = 0; i < numbers.size(); i += 2) {
        // Catches a time without a value and times that do not rise, by whose difference Evaluate
        // would divide. The pairs before the mistake are left in the curve.
        if (i + 1 == numbers.size() || (i > 0 && numbers[i] <= numbers[i - 2])) {
            throw std::runtime_error("expected pairs of time and value, with rising times");
        }
        curve.points.emplace_back(numbers[i], numbers[i + 1]);
    }
}

void ParseValue(std::string_view text, Ease& ease) {
    const std::optional<Ease> parsed = ParseEase(text);
    if (!parsed) throw std::runtime_error("there is no ease \"" + std::string(text) + "\"");
    ease = *parsed;
}

}  // namespace wm
