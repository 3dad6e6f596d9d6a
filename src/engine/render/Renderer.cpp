#include "engine/render/Renderer.h"

#include <chrono>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Environment.h"
#include "engine/render/RenderScene.h"
#include "engine/render/frame/Compositor.h"
#include "engine/render/frame/ShadowMap.h"
#include "engine/render/gl/Device.h"

namespace wm {
namespace {

constexpr Lighting kStudio;
/// Shader time starts again after this long, before a float grows too coarse for smooth motion.
constexpr double kTimeWrap = 3600 * 2 * kPi;
/// Screen pixels around a mesh in a canvas, for its soft edge.
constexpr float kInsetMargin = 4;
constexpr Rect kWhole{{0, 0}, {1, 1}};
/// The shadow map's side in texels, where the picture is of high quality and where it is not.
constexpr int kShadowMapSize = 1024, kPlainShadowMapSize = 512;

bool HidesEarlierCameras(const Camera* camera) {
    return !camera->screenSpace && camera->clear != Camera::Clear::Depth;
}

Rect PartOf(const Rect& area, Vec2 size) {
    return {area.min / size, area.max / size};
}

bool HasImageEffect(const Camera& camera) {
    return std::ranges::any_of(camera.GetObject().Components(), [](const auto& component) {
        return component->IsRunning() && dynamic_cast<ImageEffect*>(component.get());
    });
}

/// The software rasteriser takes fresh working memory for every picture and gives it back. Were the C library to
/// return it to the system each time, the next picture would fault every page of it in again, at a fifth of a frame.
void KeepFreedMemory() {
#ifdef __GLIBC__
    constexpr int kKept = 64 << 20;
    mallopt(M_TRIM_THRESHOLD, kKept);
#endif
}

}  // namespace

/// The steps of a frame, and the memory that they keep for the next.
class Renderer::Frame {
public:
    Frame(const std::filesystem::path& resourceFolder, int samples) : device(resourceFolder), mSamples(samples) {}

    void Draw(World& world) {
        mScene = &world.Shared<RenderScene>();
        mTime = float(std::fmod(world.Time(), kTimeWrap));
        listTime = {};
        const bool isHigh = mScene->IsHighQuality();
        device.SetSamples(isHigh ? mSamples : 0);
        mShadows.SetDetail(isHigh ? kShadowMapSize : kPlainShadowMapSize, isHigh);
        device.BeginFrame(picture->Width());
        // Render textures come first, since the screen shows them.
        for (const Camera* camera : mScene->Cameras()) {
            if (!camera->target) continue;
            StackCameras(camera->target.get());
            if (mStack.back() == camera) DrawStack(*camera->target);
        }
        StackCameras(nullptr);
        DrawStack(*picture);
        stats = device.Stats();
        stats.shadowMapSize = mShadows.Size();
    }

    Device device;
    std::shared_ptr<Texture> picture = Texture::RenderTarget(1, 1);
    std::chrono::duration<double> listTime{};
    FrameStats stats;

private:
    /// Runs work that only decides what to draw, and counts its time.
    template <class Work>
    void Listing(Work work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        listTime += std::chrono::steady_clock::now() - start;
    }

    /// Lists by depth the cameras of one target whose work will be seen.
    void StackCameras(const Texture* target) {
        mStack.clear();
        for (const Camera* camera : mScene->Cameras())
            if (camera->target.get() == target)
                mStack.insert(std::ranges::upper_bound(mStack, camera->depth, {}, &Camera::depth), camera);
        const auto base = std::find_if(mStack.rbegin(), mStack.rend(), HidesEarlierCameras);
        if (base != mStack.rend()) mStack.erase(mStack.begin(), base.base() - 1);
    }

    void DrawStack(const Texture& target) {
        mCompositor.Begin(target);
        std::size_t place = 0;
        Listing([&] { place = PaintInterface(); });
        for (; place < mStack.size(); ++place) {
            const Camera* camera = mStack[place];
            camera->screenSpace ? DrawInterface(*camera, mShapes[mStack.size() - 1 - place])
                                : DrawScene(*camera, mOpen[place]);
            for (const auto& component : camera->GetObject().Components()) {
                auto* effect = dynamic_cast<ImageEffect*>(component.get());
                if (effect && component->IsRunning()) RunGuarded(component.get(), [&] { mCompositor.Apply(*effect); });
            }
        }
        mCompositor.GoFlat();
    }

    /// Draws only in `open`, a part of the target, since the interface hides the rest.
    void DrawScene(const Camera& camera, const Rect& open) {
        const Environment* environment = camera.target ? nullptr : mScene->CurrentEnvironment();
        const Lighting& lighting = environment ? environment->lighting : kStudio;
        const bool hasSky = camera.clear == Camera::Clear::Sky, hasShadows = hasSky && environment;
        Listing([&] {
            if (hasShadows) mShadows.Plan(*mScene, *environment, camera.layerMask);
            mQueue.Begin(camera.GetViewpoint(), {open.min * 2.f - 1.f, open.max * 2.f - 1.f});
            for (const Drawable* drawable : mScene->Drawables())
                if (drawable->GetObject().IsInMask(camera.layerMask)) drawable->Submit(mQueue);
            mQueue.Finish();
        });
        mShadows.Redraw(device);
        if (!HidesEarlierCameras(&camera) && mQueue.Instances().empty()) return;

        mCompositor.GoDeep(HidesEarlierCameras(&camera) ? std::optional(camera.background) : std::nullopt, open);
        SetView(mQueue.View(), lighting);
        device.SetInstances(mQueue.Instances());
        DrawMeshes(mQueue.Solid(), hasShadows);
        if (hasSky) DrawSky(lighting);
        DrawMeshes(mQueue.Blended(), hasShadows);
    }

    void DrawMeshes(std::span<const MeshDraw> draws, bool hasShadows) {
        for (const MeshDraw& draw : draws) device.Draw(draw, hasShadows);
    }

    void DrawSky(const Lighting& lighting) {
        mSky.SetColor("_Zenith", lighting.zenith);
        mSky.SetColor("_Middle", lighting.middleSky);
        mSky.SetColor("_Horizon", lighting.horizon);
        mSky.SetColor("_SunGlow", lighting.sunGlow);
        mSky.SetVector("_SunPlace", {glm::normalize(lighting.sunPlace), glm::radians(lighting.sunSize) / 2});
        device.Draw(Device::Cover::Behind, mSky);
    }

    /// Paints the interface's lists from the front backwards, until one hides the rest, and gives that camera's place.
    /// Notes for each camera the part of the target that the lists in front of it leave to be seen. An image effect
    /// reads the whole picture, so its camera and those behind draw all of it.
    std::size_t PaintInterface() {
        mShapes.resize(std::max(mShapes.size(), mStack.size()));
        mOpen.resize(mStack.size());
        Rect open = kWhole;
        for (std::size_t place = mStack.size(); place-- > 0;) {
            const Camera& camera = *mStack[place];
            if (HasImageEffect(camera)) open = kWhole;
            mOpen[place] = open;
            if (!camera.screenSpace) continue;
            DrawList& shapes = mShapes[mStack.size() - 1 - place];
            shapes.Clear({{0, 0}, camera.PixelSize()});
            for (ScreenPainter* painter : mScene->Painters())
                RunGuarded(&camera, [&] { painter->Paint(camera.layerMask, shapes); });
            const Rect seen = shapes.Open(camera.PixelSize());
            if (seen.IsEmpty()) return place;
            open = open.Intersection(PartOf(seen, camera.PixelSize()));
        }
        return 0;
    }

    void DrawInterface(const Camera& camera, const DrawList& shapes) {
        if (shapes.Batches().empty()) return;

        mCompositor.GoFlat();
        SetView(camera.GetViewpoint(), kStudio);
        device.SetShapes(shapes);
        for (auto rest = shapes.Batches(); !rest.empty();) {
            const DrawList::Batch& batch = rest.front();
            device.Clip(PartOf(batch.clip, camera.PixelSize()));
            if (!batch.drawable) device.Draw(batch, batch.material ? *batch.material : mInterface);
            rest = rest.subspan(batch.drawable ? DrawCanvasDrawables(camera, rest) : 1);
        }
    }

    /// Draws the drawables at the front of the batches together, so that they hide each other properly, and counts
    /// them.
    std::size_t DrawCanvasDrawables(const Camera& camera, std::span<const DrawList::Batch> batches) {
        const DrawList::Batch& first = batches.front();
        std::size_t count = 0;
        Listing([&] {
            mQueue.Begin(camera.GetViewpoint());
            for (const DrawList::Batch& batch : batches) {
                if (!batch.drawable || batch.clip != first.clip || batch.opacity != first.opacity) break;
                batch.drawable->Submit(mQueue);
                ++count;
            }
            mQueue.Finish();
        });
        const Rect extent{Vec2(mQueue.Extent().min) - kInsetMargin, Vec2(mQueue.Extent().max) + kInsetMargin};
        const Rect part = PartOf(extent.Intersection(first.clip), camera.PixelSize()).Intersection({{0, 0}, {1, 1}});
        if (part.IsEmpty()) return count;

        const bool needsInset = !mQueue.Solid().empty() || first.opacity < 1;
        if (needsInset) mCompositor.BeginInset(part);
        device.SetInstances(mQueue.Instances());
        DrawMeshes(mQueue.Solid(), false);
        DrawMeshes(mQueue.Blended(), false);
        if (needsInset) mCompositor.EndInset(part, first.opacity);
        return count;
    }

    void SetView(const Viewpoint& view, const Lighting& lighting) {
        const float hazeDepth = std::max(lighting.hazeEnd - lighting.hazeStart, 1.f);
        device.SetView({.worldToClip = view.worldToClip,
                        .clipToWorld = glm::inverse(glm::dmat4(view.worldToClip)),
                        .worldToShadow = mShadows.WorldToMap(),
                        .eye = {view.position, mTime},
                        .toSun = {glm::normalize(lighting.toSun), mShadows.TexelSize()},
                        .sunColor = lighting.sunColor.ToVec4(),
                        .skyLight = lighting.skyLight.ToVec4(),
                        .groundLight = lighting.groundLight.ToVec4(),
                        .hazeColor = lighting.hazeColor.ToVec4(),
                        .haze = {lighting.hazeStart, 1 / hazeDepth, lighting.hazeAmount, 0},
                        .wind = {lighting.wind, 0}});
    }

    const RenderScene* mScene = nullptr;
    float mTime = 0;
    std::vector<const Camera*> mStack;
    Compositor mCompositor{device};
    ShadowMap mShadows;
    RenderQueue mQueue;
    /// For the cameras of the stack, from the front.
    std::vector<DrawList> mShapes;
    /// For the cameras of the stack.
    std::vector<Rect> mOpen;
    int mSamples;
    Material mSky{"Shader/Sky"}, mInterface{"Shader/Interface"};
};

Renderer::Renderer(const std::filesystem::path& resourceFolder, int samples)
    : mFrame((KeepFreedMemory(), std::make_unique<Frame>(resourceFolder, samples))) {}

Renderer::~Renderer() = default;

void Renderer::Draw(World& world, int width, int height) {
    if (mFrame->picture->Size() != Vec2(width, height)) mFrame->picture = Texture::RenderTarget(width, height);
    mFrame->Draw(world);
}

void Renderer::Present(int left, int bottom) {
    mFrame->device.Present(*mFrame->picture, {left, bottom});
}

Texture Renderer::ReadBack() {
    return mFrame->device.ReadBack(*mFrame->picture);
}

double Renderer::ListSeconds() const {
    return mFrame->listTime.count();
}

const FrameStats& Renderer::Stats() const {
    return mFrame->stats;
}

}  // namespace wm
