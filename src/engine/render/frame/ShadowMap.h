#pragma once

#include <optional>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/frame/RenderQueue.h"

namespace wm {

class Device;
class Drawable;
class Environment;
class RenderScene;

/// The scene's depth as the sun sees it. It is kept from frame to frame, and only the part in which a caster has come,
/// moved or gone is drawn again, so scenery costs nothing and needs no marking as still.
class ShadowMap {
public:
    ShadowMap();

    /// The side of the map in texels, and whether a look at it blends four of them for soft edges. A change draws
    /// it all again.
    void SetDetail(int size, bool filtered);
    int Size() const { return mSize; }

    void Plan(const RenderScene& scene, const Environment& environment, std::uint32_t layerMask);
    /// Draws what Plan found to have changed.
    void Redraw(Device& device);
    /// To the map's texture coordinates and depth, each from 0 to 1.
    Mat4 WorldToMap() const;
    /// In metres.
    float TexelSize() const { return mTexelSize; }

private:
    struct Caster {
        const Drawable* drawable;
        Mat4 pose;
        Vec3 min, max;

        bool operator==(const Caster&) const = default;
    };

    /// Says whether the sun's view has changed.
    bool Aim(const Environment& environment);
    void GatherCasters(const RenderScene& scene, std::uint32_t layerMask);
    /// In clip space: what the casters that are in one list but not in the other cover.
    Bounds Difference(const std::vector<Caster>& casters, const std::vector<Caster>& others) const;
    void Queue(const Rect& window);
    /// Two texels, in clip space.
    float Margin() const { return 4.f / float(mSize); }

    Viewpoint mSun{Mat4(0)};
    int mSize;
    bool mIsFiltered = true;
    float mTexelSize = 0;
    std::vector<Caster> mCasters, mCastersBefore;
    RenderQueue mQueue;
    std::optional<Rect> mStale;
    Material mDepthOnly{"Shader/Shadow"};
};

}  // namespace wm
