#pragma once

namespace wm {

enum class PlayerType { Non, Authority, Proxy, AI };
/// The values of the arm's and the bow's animation parameter "AniType".
enum class BowState { Idle, DrawBow, CancelDrawBow, Shoot, Stop };
/// What the aiming cameras are asked to do: Nearer zooms in, and both others go back to rest.
enum class CameraState { Non, Nearer, Reset };

}  // namespace wm
