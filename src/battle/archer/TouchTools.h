#pragma once

#include "engine/core/Math.h"

namespace wm {

/// What the fingers mean to the archer in this frame.
namespace TouchTools {

/// The first finger has just landed, and not on the interface.
bool TouchBegin();
/// Every finger has just lifted. A touch that the system takes away does not count.
bool TouchEnd();
/// The first finger is moving.
bool TouchIng();
/// What the first finger's movement adds to the aim's velocity.
Vec2 Position();

}  // namespace TouchTools

}  // namespace wm
