/*
 * Keeps the depth that the sun sees and redraws just the rectangle in which casters differ between
 * two calls of Plan. Plan lists the casters, works out the sun's view and, if that view stands,
 * compares the new list with the last one. The window it finds and the queued draws wait in mStale
 * and mQueue until Redraw hands them to the device. Each Plan needs its Redraw before the next, as
 * the comparison starts from the last list and not from what was drawn.
 */
#include "engine/render/frame/ShadowMap.h"

#include <glm/gtc/matrix_transform.hpp>
#include <utility>

#include "engine/render/Drawable.h"
#include "engine/render/Environment.h"
#include "engine/render/RenderScene.h"
#include "engine/render/gl/Device.h"

namespace wm {
namespace {

constexpr int kLargestSize = 2048;
/// How far towards the sun from the shadowed area a caster may stand.
constexpr float kCasterReach = 40;
constexpr Rect kWholeMap{{-1, -1}, {1, 1}};

}  // namespace

ShadowMap::ShadowMap() : mSize(kLargestSize) {
    mDepthOnly.SetKeyword("TWO_SIDED", true);
}

void ShadowMap::SetDetail(int size, bool filtered) {
    if (size == mSize && filtered == mIsFiltered) return;
    mSize = std::clamp(size, 1, kLargestSize);
    mIsFiltered = filtered;
    // No orthographic view equals a zero matrix, so the next Aim reports a change, works out the
    // texel size for the new mSize and has the whole map drawn.
    mSun.worldToClip = Mat4(0);
}

void ShadowMap::Plan(const RenderScene& scene, const Environment& environment, std::uint32_t layerMask) {
    GatherCasters(scene, layerMask);
    if (Aim(environment)) return Queue(kWholeMap);

    // A caster that moved differs in both lists: the first comparison covers its new place and the
    // second its old one, where its depth must be wiped. From x 0.1..0.2 to 0.3..0.4 the box spans
    // 0.1..0.4.
    Bounds changed = Difference(mCasters, mCastersBefore);
    changed.Add(Difference(mCastersBefore, mCasters));
    const float margin = Margin();
    if (!changed.IsEmpty()) Queue({Vec2(changed.min) - margin, Vec2(changed.max) + margin});
}

Mat4 ShadowMap::WorldToMap() const {
    return glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f)) * mSun.worldToClip;
}

bool ShadowMap::Aim(const Environment& environment) {
    const Vec3 forward = -glm::normalize(environment.lighting.toSun);
    const Mat4 turn = glm::mat4_cast(glm::conjugate(LookRotation(forward, kForward)));
    const Bounds area =
        environment.lighting.shadowArea.Transformed(glm::translate(turn, environment.GetObject().Position()));
    // Depth grows along the light, so taking kCasterReach off the near side lets in casters
    // between the area and the sun.
    const Mat4 worldToClip =
        glm::orthoLH_NO(area.min.x, area.max.x, area.min.y, area.max.y, area.min.z - kCasterReach, area.max.z) * turn;
    if (worldToClip == mSun.worldToClip) return false;

    mSun = {.worldToClip = worldToClip, .forward = forward, .perspective = false};
    mTexelSize = std::max(area.Size().x, area.Size().y) / float(mSize);
    return true;
}

void ShadowMap::GatherCasters(const RenderScene& scene, std::uint32_t layerMask) {
    std::swap(mCasters, mCastersBefore);
    mCasters.clear();
    for (const Drawable* drawable : scene.Drawables()) {
        if (!drawable->GetObject().IsInMask(layerMask)) continue;
        const Bounds bounds = drawable->ShadowBounds();
        if (!bounds.IsEmpty())
            mCasters.push_back({drawable, drawable->GetObject().WorldMatrix(), bounds.min, bounds.max});
    }
    std::ranges::sort(mCasters, {}, &Caster::drawable);
}

Bounds ShadowMap::Difference(const std::vector<Caster>& casters, const std::vector<Caster>& others) const {
    Bounds covered;
    for (const Caster& caster : casters) {
        const auto other = std::ranges::lower_bound(others, caster.drawable, {}, &Caster::drawable);
        if (other != others.end() && *other == caster) continue;
        const Bounds seen = Bounds{caster.min, caster.max}.Transformed(mSun.worldToClip);
        if (!kWholeMap.Intersection({seen.min, seen.max}).IsEmpty()) covered.Add(seen);
    }
    return covered;
}

void ShadowMap::Queue(const Rect& window) {
    mStale = window;
    mQueue.Begin(mSun, Rect{window.min - Margin(), window.max + Margin()}.Intersection(kWholeMap));
    // Unmoved casters go in too, as clearing the window wipes their depth as well; the queue drops
    // those outside it.
    for (const Caster& caster : mCasters) caster.drawable->Submit(mQueue);
    mQueue.Finish();
}

void ShadowMap::Redraw(Device& device) {
    if (!mStale) return;
    const Rect window = *std::exchange(mStale, std::nullopt);
    // A new target lifts the clip, so the target comes first; the clip then keeps Clear from
    // wiping the rest of the map.
    device.TargetShadowMap(mSize, mIsFiltered);
    device.Clip({window.min * 0.5f + 0.5f, window.max * 0.5f + 0.5f});
    device.Clear(std::nullopt);
    device.SetView({.worldToClip = mSun.worldToClip});
    device.SetInstances(mQueue.Instances());
    for (MeshDraw draw : mQueue.Solid()) {
        draw.style.material = &mDepthOnly;
        device.Draw(draw, false);
    }
}

}  // namespace wm
