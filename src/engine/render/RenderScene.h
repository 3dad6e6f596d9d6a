#pragma once

#include <span>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/DrawList.h"

namespace wm {

class Camera;
class Drawable;
class Environment;

/// All of a world that can be drawn right now: `Shared<RenderScene>()`. Components are in it while they run.
class RenderScene {
public:
    /// A painter that ends before the world does must remove itself.
    void AddPainter(ScreenPainter& painter) { mPainters.push_back(&painter); }
    void RemovePainter(ScreenPainter& painter) { std::erase(mPainters, &painter); }

    std::span<ScreenPainter* const> Painters() const { return mPainters; }
    /// In the order in which they were enabled.
    std::span<Camera* const> Cameras() const { return mCameras; }
    std::span<const Drawable* const> Drawables() const { return mDrawables; }
    /// The one enabled last, if any.
    const Environment* CurrentEnvironment() const { return mEnvironments.empty() ? nullptr : mEnvironments.back(); }

    /// With it off, the picture is drawn as a slow device can hold at full speed: without smooth edges, with plainer
    /// shadows and with cheaper effects. It is on at first.
    void SetHighQuality(bool on) { mIsHighQuality = on; }
    bool IsHighQuality() const { return mIsHighQuality; }

    /// Chance for looks alone, so that an effect never changes what the game draws from its own source.
    Random& EffectRandom() { return mEffectRandom; }

private:
    friend class Camera;
    friend class Drawable;
    friend class Environment;

    std::vector<ScreenPainter*> mPainters;
    std::vector<Camera*> mCameras;
    std::vector<const Drawable*> mDrawables;
    std::vector<const Environment*> mEnvironments;
    Random mEffectRandom{1};
    bool mIsHighQuality = true;
};

}  // namespace wm
