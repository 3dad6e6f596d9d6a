#pragma once

namespace wm {

/// What one frame asked of the graphics device, shadows and interface included.
struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
};

}  // namespace wm
