#pragma once

#include <chrono>
#include <vector>

#include "engine/host/Window.h"
#include "engine/render/Renderer.h"
#include "support/Driver.h"

namespace wm {

class Stopwatch {
public:
    double Seconds() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - mStart).count(); }

private:
    std::chrono::steady_clock::time_point mStart = std::chrono::steady_clock::now();
};

struct Measurement {
    /// The game's own work a frame: its update and its draw lists.
    double cpuMsP99 = 0;
    /// The most of any frame.
    int drawCalls = 0, triangles = 0;
    /// With the rasteriser, and without the sleep that holds the game at 60.
    double fps = 0;
    /// Calls of `new` in the game's own work, in the median frame.
    int allocations = 0;
};

/// Steps and draws the game's frames at 540 x 960, and keeps what each cost.
class Meter {
public:
    explicit Meter(Driver& game);

    /// Frames that compile shaders and load pictures, and are not counted.
    void WarmUp(int frames);
    void Frame();
    int FrameCount() const { return static_cast<int>(mFrames.size()); }
    /// Sums up the frames since the last call.
    Measurement Take();

private:
    struct Cost {
        double ownSeconds, allSeconds;
        int allocations;
        FrameStats stats;
    };

    Driver& mGame;
    Window mWindow;
    Renderer mRenderer;
    std::vector<Cost> mFrames;
};

}  // namespace wm
