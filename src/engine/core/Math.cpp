/*
 * Converts between rotations and angles in degrees, and steps angles and points towards a target.
 */
#include "engine/core/Math.h"

namespace wm {
namespace {

float Wrap360(float degrees) {
    constexpr float kRoundingNoise = 1e-4f;
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    // -90 wraps to 270. A tiny negative angle would round to 360 itself, so values that close read
    // as 0.
    return wrapped > 360 - kRoundingNoise ? 0 : wrapped;
}

}  // namespace

Quat FromEuler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, kUp) * glm::angleAxis(angles.x, kRight) * glm::angleAxis(angles.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    // Looking straight up or down, y and z turn about the same axis; z is then set to 0 and y
    // takes the whole turn.
    constexpr double kGimbalLock = 0.999999;
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double sinX = std::clamp(-m[2][1], -1.0, 1.0);
    const bool locked = std::abs(sinX) > kGimbalLock;
    const double y = locked ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]);
    const double z = locked ? 0 : std::atan2(m[0][1], m[1][1]);
    const Vec3 degrees = glm::degrees(glm::dvec3(std::asin(sinX), y, z));
    return {Wrap360(degrees.x), Wrap360(degrees.y), Wrap360(degrees.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    constexpr float kTiny = 1e-12f;
    if (glm::dot(forward, forward) < kTiny) return {1, 0, 0, 0};
    const Vec3 z = glm::normalize(forward);
    const Vec3 side = glm::cross(up, z);
    // When up and forward are parallel their cross product vanishes, so x falls back to the
    // world's right.
    const Vec3 x = glm::dot(side, side) < kTiny ? kRight : glm::normalize(side);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 is -340, which wraps to 20; from 10 to 350 wraps to 340 and becomes -20.
    const float turn = Wrap360(to - from);
    return turn > 180 ? turn - 360 : turn;
}

Vec3 MoveTowards(Vec3 from, Vec3 target, float maxDistance) {
    const float distance = glm::distance(from, target);
    return distance <= maxDistance || distance == 0 ? target : from + (target - from) * (maxDistance / distance);
}

}  // namespace wm
