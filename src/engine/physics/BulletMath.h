/*
 * Copies vectors and rotations between the engine's types and Bullet's, minding that Bullet builds
 * a quaternion from x, y, z, w while the engine's takes w first.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/core/Math.h"

/// Conversions for the physics folder's own source files.
namespace wm {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline Quat FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

}  // namespace wm
