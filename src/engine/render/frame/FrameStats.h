#pragma once

namespace wm {

/// What one frame asked of the graphics device, shadows and interface included.
struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    /// What the scenes were drawn with: samples a pixel for smooth edges (0 without), and the shadow map's side.
    int samples = 0;
    int shadowMapSize = 0;
};

}  // namespace wm
