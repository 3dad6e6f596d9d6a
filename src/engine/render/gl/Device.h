#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/render/frame/FrameStats.h"
#include "engine/render/frame/RenderQueue.h"
#include "engine/render/gl/ShaderLibrary.h"

namespace wm {

/// The uniform block of View.glsl, which says what each part holds.
struct ViewUniforms {
    Mat4 worldToClip, clipToWorld, worldToShadow;
    Vec4 eye, toSun, sunColor, skyLight, groundLight, hazeColor, haze, wind;
};

/// The only door to OpenGL. It needs the same context to be current for as long as it lives.
class Device {
public:
    explicit Device(const std::filesystem::path& resources);
    ~Device();

    /// Resets the counts, and frees what was held for resources that have ended and for pictures long unused.
    /// `width` is that of the screen's picture.
    void BeginFrame(int width);
    const FrameStats& Stats() const { return mStats; }
    /// The anti-aliasing of deep targets from now on; 0 turns it off. The device may offer fewer samples.
    void SetSamples(int samples);

    /// Draws straight into a render texture, without depth.
    void TargetFlat(const Texture& target);
    /// Draws into the anti-aliased buffer with depth that belongs to a render texture; `Resolve` fetches the picture.
    void TargetDeep(const Texture& owner);
    /// A square depth map that the shaders look up as shadows, with four looks blended when it is `filtered`.
    void TargetShadowMap(int size, bool filtered);
    /// Limits drawing, clearing and resolving to a part of the target, given from 0 to 1. A new target lifts it.
    void Clip(const Rect& part);
    void Clear(std::optional<Color> color);
    /// Copies the deep target into a render texture of its size, which becomes the target.
    void Resolve(const Texture& destination);

    void SetView(const ViewUniforms& view);
    void SetInstances(std::span<const Instance> instances);
    void Draw(const MeshDraw& draw, bool receiveShadows);

    void SetShapes(const DrawList& list);
    void Draw(const DrawList::Batch& batch, const Material& material);

    enum class Cover { Replace, Blend, Behind };
    /// Covers the whole target with a shader, which sees `pass` as `PASS`.
    void Draw(Cover cover, const Material& material, int pass = 0);

    /// Copies a render texture into a rectangle of the window, with black around it.
    void Present(const Texture& picture, glm::ivec2 corner);
    Texture ReadBack(const Texture& picture);

private:
    struct TextureObject;
    struct MeshObject;
    struct Fixtures;

    template <class T>
    T& Linked(const GpuLink& link);
    const Texture* HalfOf(const Texture& texture);
    TextureObject& Bind(const Texture& texture, int unit);
    void Upload(const Texture& texture);
    void Bind(const Mesh& mesh);
    const Program* Use(const Material& material, std::string_view variant);
    void Target(unsigned framebuffer, glm::ivec2 size);
    /// Counts a draw call, and hands a software rasteriser what it has been given once that is a part's worth.
    void Count(std::size_t triangles);

    int mSamples = 0, mMostSamples = 0;
    ShaderLibrary mShaders;
    std::unique_ptr<Fixtures> mFixtures;
    std::vector<std::shared_ptr<std::unique_ptr<GpuObject>>> mObjects;
    Texture mWhite;
    unsigned mFramebuffer = 0;
    glm::ivec2 mTargetSize, mClipMin, mClipMax;
    std::uint64_t mFrame = 0;
    FrameStats mStats;
    bool mIsSmall = false;
    bool mIsSoftware = false;
    std::size_t mUnflushedTriangles = 0;
};

}  // namespace wm
