#include "engine/render/Renderer.h"

#include <chrono>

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

bool HidesEarlierCameras(const Camera* camera) {
    return !camera->screenSpace && camera->clear != Camera::Clear::Depth;
}

Rect PartOf(const Rect& area, Vec2 size) {
    return {area.min / size, area.max / size};
}

}  // namespace

/// The steps of a frame, and the memory that they keep for the next.
class Renderer::Frame {
public:
    Frame(const std::filesystem::path& resourceFolder, int samples) : device(resourceFolder, samples) {}

    void Draw(World& world) {
        mScene = &world.Shared<RenderScene>();
        mTime = float(std::fmod(world.Time(), kTimeWrap));
        listTime = {};
        device.BeginFrame(picture->Width());
        // Render textures come first, since the screen shows them.
        for (const Camera* camera : mScene->Cameras()) {
            if (!camera->target) continue;
            StackCameras(camera->target.get());
            if (mStack.back() == camera) DrawStack(*camera->target);
        }
        StackCameras(nullptr);
        DrawStack(*picture);
    }

    Device device;
    std::shared_ptr<Texture> picture = Texture::RenderTarget(1, 1);
    std::chrono::duration<double> listTime{};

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
        for (const Camera* camera : mStack) {
            camera->screenSpace ? DrawInterface(*camera) : DrawScene(*camera);
            for (const auto& component : camera->GetObject().Components()) {
                auto* effect = dynamic_cast<ImageEffect*>(component.get());
                if (effect && component->IsRunning()) RunGuarded(component.get(), [&] { mCompositor.Apply(*effect); });
            }
        }
        mCompositor.GoFlat();
    }

    void DrawScene(const Camera& camera) {
        const Environment* environment = camera.target ? nullptr : mScene->CurrentEnvironment();
        const Lighting& lighting = environment ? environment->lighting : kStudio;
        const bool hasSky = camera.clear == Camera::Clear::Sky, hasShadows = hasSky && environment;
        Listing([&] {
            if (hasShadows) mShadows.Plan(*mScene, *environment, camera.layerMask);
            mQueue.Begin(camera.GetViewpoint());
            for (const Drawable* drawable : mScene->Drawables())
                if (drawable->GetObject().IsInMask(camera.layerMask)) drawable->Submit(mQueue);
            mQueue.Finish();
        });
        mShadows.Redraw(device);
        if (!HidesEarlierCameras(&camera) && mQueue.Instances().empty()) return;

        mCompositor.GoDeep(HidesEarlierCameras(&camera) ? std::optional(camera.background) : std::nullopt);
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

    void DrawInterface(const Camera& camera) {
        Listing([&] {
            mShapes.Clear();
            for (ScreenPainter* painter : mScene->Painters())
                RunGuarded(&camera, [&] { painter->Paint(camera.layerMask, mShapes); });
        });
        if (mShapes.Batches().empty()) return;

        mCompositor.GoFlat();
        SetView(camera.GetViewpoint(), kStudio);
        device.SetShapes(mShapes);
        for (auto rest = mShapes.Batches(); !rest.empty();) {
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
    DrawList mShapes;
    Material mSky{"Shader/Sky"}, mInterface{"Shader/Interface"};
};

Renderer::Renderer(const std::filesystem::path& resourceFolder, int samples)
    : mFrame(std::make_unique<Frame>(resourceFolder, samples)) {}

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
    return mFrame->device.Stats();
}

}  // namespace wm
