/*
 * Runs game frames one by one and records the time, allocations and render statistics of each.
 * Allocations are counted by replacing the program's global operator new. The costs gather in
 * mFrames until Take condenses them into one Measurement and starts afresh.
 */
#include "Meter.h"

#include <GLES3/gl3.h>

namespace {

// One counter a thread: allocations on other threads do not show in a frame's figure.
thread_local int gAllocations = 0;

}  // namespace

void* operator new(std::size_t size) {
    ++gAllocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

// Memory comes from malloc above, so both forms must give it back with free.
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace wm {
namespace {

constexpr glm::ivec2 kSize{540, 960};

}  // namespace

Meter::Meter(Driver& game)
    : mGame(game),
      mWindow({.size = kSize, .offscreen = true}),
      mRenderer(GetResources().Root(), GetSettings().Int("anti-aliasing")) {}

void Meter::WarmUp(int frames) {
    for (int i = 0; i < frames; ++i) {
        Frame();
        mFrames.pop_back();
    }
}

void Meter::Frame() {
    const int allocationsBefore = gAllocations;
    const Stopwatch watch;
    mGame.Step();
    const double updateSeconds = watch.Seconds();
    mRenderer.Draw(mGame.GetWorld(), kSize.x, kSize.y);
    mRenderer.Present();
    // Waits until the GL commands are done, so that their time falls into this frame and not a
    // later one.
    glFinish();
    // The allocation difference is taken before mFrames can grow, which keeps the meter's own
    // storage out of it.
    mFrames.push_back({updateSeconds + mRenderer.ListSeconds(), watch.Seconds(), gAllocations - allocationsBefore,
                       mRenderer.Stats()});
}

Measurement Meter::Take() {
    std::vector<Cost> frames = std::exchange(mFrames, {});
    Measurement result;
    double seconds = 0;
    for (const Cost& frame : frames) {
        seconds += frame.allSeconds;
        result.drawCalls = std::max(result.drawCalls, frame.stats.drawCalls);
        result.triangles = std::max(result.triangles, frame.stats.triangles);
    }
    result.fps = static_cast<double>(frames.size()) / seconds;
    std::ranges::sort(frames, {}, &Cost::ownSeconds);
    // Of 600 sorted frames this picks index 594, leaving five costlier ones. Without a single
    // frame, at() throws.
    result.cpuMsP99 = 1000 * frames.at(frames.size() * 99 / 100).ownSeconds;
    std::ranges::sort(frames, {}, &Cost::allocations);
    result.allocations = frames.at(frames.size() / 2).allocations;
    return result;
}

}  // namespace wm
