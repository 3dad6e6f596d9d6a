/*
 * Turns a row of world points into a band of quads, with an edge of two vertices at each point.
 * Line gathers its points afresh for each submission, from objects and then from fixed points;
 * Trail records where its object has been in the late update. Both hand over to SubmitBand(),
 * which draws nothing for fewer than two points.
 */
#include "engine/render/effects/Ribbon.h"

#include <stdexcept>

#include "engine/render/effects/Ramp.h"
#include "engine/render/frame/RenderQueue.h"

namespace wm {
namespace {

constexpr float kLeastTrailStep = 1e-3f;

std::vector<Vec3> ParsePoints(std::string_view text) {
    std::vector<float> numbers;
    ParseValue(text, numbers);
    if (numbers.size() % 3 != 0) throw std::runtime_error("each point has three numbers");
    std::vector<Vec3> points;
    for (std::size_t i = 0; i < numbers.size(); i += 3) points.emplace_back(numbers[i], numbers[i + 1], numbers[i + 2]);
    return points;
}

Vec3 UnitOrZero(Vec3 vector) {
    const float length = glm::length(vector);
    // Dividing by a zero length would give NaN; SubmitBand() relies on the zero at the ends of a
    // band.
    return length > 0 ? vector / length : Vec3();
}

}  // namespace

WINDMARK_COMPONENT(Line);
WINDMARK_COMPONENT(Trail);

Ribbon::Ribbon() {
    EditMaterial().SetShader("Shader/Unlit");
    EditMaterial().SetKeyword("TRANSPARENT", true);
}

void Ribbon::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Value("width", widths).Value("colors", colors);
}

void Ribbon::SubmitBand(RenderQueue& queue, std::span<const Vec3> points) const {
    if (points.size() < 2 || !GetMaterial()) return;
    const DrawStyle style = Style();
    const float scale = std::abs(GetObject().WorldScale().x);
    const std::size_t last = points.size() - 1;

    std::array<Vertex, 2> before;
    for (std::size_t i = 0; i <= last; ++i) {
        // Goes by count, not by distance: of five points the second is at 0.25, however near it
        // lies to the first.
        const float t = float(i) / float(last);
        const Vec3& point = points[i];
        const Vec3 toViewer = queue.View().TowardsViewer(point);
        const auto sideOf = [&](Vec3 along) { return UnitOrZero(glm::cross(along, toViewer)); };
        // The sides of the segments before and after are averaged, so that neighbouring quads
        // share one edge at a bend. At either end one segment has no length and adds nothing.
        const Vec3 side =
            UnitOrZero(sideOf(point - points[i ? i - 1 : 0]) + sideOf(points[std::min(i + 1, last)] - point));
        const Vec3 half = side * (RampAt(widths, t, 0.f) * scale / 2);
        const auto bytes = ToBytes((color * RampAt(colors, t, kWhite)).ToVec4());
        const std::array edge{Vertex{point - half, toViewer, {t, 0}, bytes},
                              Vertex{point + half, toViewer, {t, 1}, bytes}};
        if (i > 0) queue.AddQuad(style, before[0], before[1], edge[1], edge[0]);
        before = edge;
    }
}

void Line::Describe(Fields& fields) {
    Ribbon::Describe(fields);
    fields.Ref("through", through).Value("pointsInWorld", pointsInWorld).Value("pairs", pairs);
    fields.Custom("points", [this](std::string_view text) { points = ParsePoints(text); });
}

void Line::Submit(RenderQueue& queue) const {
    mPath.clear();
    for (const Object* object : through)
        if (object) mPath.push_back(object->Position());
    for (const Vec3& point : points) mPath.push_back(pointsInWorld ? point : GetObject().ToWorld(point));

    if (!pairs) return SubmitBand(queue, mPath);
    // An odd point left over is not drawn: five points give the pairs 0-1 and 2-3. Writing i + 1
    // instead of size() - 1 keeps an empty path from wrapping round.
    for (std::size_t i = 0; i + 1 < mPath.size(); i += 2) SubmitBand(queue, std::span(mPath).subspan(i, 2));
}

void Trail::Describe(Fields& fields) {
    Ribbon::Describe(fields);
    fields.Value("seconds", seconds).Value("emitting", emitting);
}

void Trail::Clear() {
    mPoints.clear();
    mTimes.clear();
}

void Trail::OnDisable() {
    Ribbon::OnDisable();
    // Otherwise a band would join the place where the object was disabled to the one where it is
    // enabled again.
    Clear();
}

void Trail::LateUpdate() {
    const double now = World::Current().Time();
    // Both lists run in parallel, newest first, so outdated points are at the back. They go even
    // while nothing is emitted, and the tail shrinks away.
    while (!mTimes.empty() && now - mTimes.back() > seconds) {
        mPoints.pop_back();
        mTimes.pop_back();
    }
    const Vec3 here = GetObject().Position();
    // A point on top of the last one would give a segment without a direction. An object at rest
    // adds nothing until its newest point has expired.
    if (!emitting || (!mPoints.empty() && glm::distance(here, mPoints.front()) < kLeastTrailStep)) return;
    mPoints.insert(mPoints.begin(), here);
    mTimes.insert(mTimes.begin(), now);
}

void Trail::Submit(RenderQueue& queue) const {
    SubmitBand(queue, mPoints);
}

}  // namespace wm
