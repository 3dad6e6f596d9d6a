/*
 * Fills a set of lighting values from described fields and lists itself in the RenderScene while
 * enabled.
 */
#include "engine/render/Environment.h"

#include "engine/render/RenderScene.h"

namespace wm {
namespace {

/// A bearing from straight ahead towards the right, and a height above the horizon.
Vec3 DirectionOf(Vec2 degrees) {
    // The height is negated because a positive turn about x tips forward downwards: (90, 0) points
    // right and (0, 90) straight up.
    return FromEuler({-degrees.y, degrees.x, 0}) * kForward;
}

}  // namespace

WINDMARK_COMPONENT(Environment);

void Environment::Describe(Fields& fields) {
    Lighting& l = lighting;
    // Angles become directions as they are set. The two are independent: changing sunPlace leaves
    // toSun as it was.
    fields.Property<Vec2>("sun", [&l](Vec2 degrees) { l.toSun = DirectionOf(degrees); });
    fields.Property<Vec2>("sunPlace", [&l](Vec2 degrees) { l.sunPlace = DirectionOf(degrees); });
    fields.Value("sunColor", l.sunColor).Value("skyLight", l.skyLight).Value("groundLight", l.groundLight);
    fields.Value("hazeColor", l.hazeColor).Value("hazeStart", l.hazeStart).Value("hazeEnd", l.hazeEnd);
    fields.Value("hazeAmount", l.hazeAmount).Value("wind", l.wind);
    fields.Value("zenith", l.zenith).Value("middleSky", l.middleSky).Value("horizon", l.horizon);
    fields.Value("sunGlow", l.sunGlow).Value("sunSize", l.sunSize);
    fields.Value("shadowMin", l.shadowArea.min).Value("shadowMax", l.shadowArea.max);
}

void Environment::OnEnable() {
    Shared<RenderScene>().mEnvironments.push_back(this);
}

// The scene's list holds plain pointers, so this one must be gone before the component is.
void Environment::OnDisable() {
    std::erase(Shared<RenderScene>().mEnvironments, this);
}

}  // namespace wm
