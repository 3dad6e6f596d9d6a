#pragma once

namespace wm {

/// The kinds of play that open with the player's level.
enum class UnLockType { None = -1, Classic = 0, Adventure = 1, Rush = 2, Round = 3 };

}  // namespace wm
