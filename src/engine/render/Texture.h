#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/GpuLink.h"

namespace wm {

enum class PixelFormat {
    Rgba,          ///< Four bytes a pixel, straight alpha.
    DistanceField  ///< One byte a pixel, which grows towards the inside of a shape.
};

struct Sampling {
    bool mipmaps = true;
    bool repeat = false;
};

/// A picture in memory. It reaches the graphics device when it is first drawn, so it needs no GL to exist.
/// Rows run from the top, and so does v: (0, 0) is the top left corner.
class Texture {
public:
    /// Starts with every byte zero.
    Texture(int width, int height, PixelFormat format = PixelFormat::Rgba, Sampling sampling = {});

    /// A PNG file, of which only the size is read until the pixels are needed. Throws when it is not a picture.
    static std::shared_ptr<Texture> FromFile(const std::filesystem::path& file, Sampling sampling = {});
    /// A render texture: a camera draws into it, and it has no pixels in memory.
    static std::shared_ptr<Texture> RenderTarget(int width, int height);

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    Vec2 Size() const { return Vec2(mWidth, mHeight); }
    PixelFormat Format() const { return mFormat; }
    int BytesPerPixel() const { return mFormat == PixelFormat::Rgba ? 4 : 1; }
    bool IsRenderTarget() const { return mIsRenderTarget; }

    /// Replaces a region with tightly packed rows. Throws when the region or the byte count does not fit.
    void Write(int x, int y, int width, int height, std::span<const std::uint8_t> pixels);
    std::span<const std::uint8_t> Pixels() const;
    Color PixelAt(int x, int y) const;
    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

private:
    friend class Device;

    std::size_t ByteCount() const { return std::size_t(mWidth) * mHeight * BytesPerPixel(); }
    void Decode() const;
    /// Lets go of pixels that can be read from the file again.
    void DropDecodedPixels() const;

    int mWidth, mHeight;
    PixelFormat mFormat;
    Sampling mSampling;
    bool mIsRenderTarget = false;
    std::filesystem::path mFile;
    mutable std::vector<std::uint8_t> mPixels;
    /// The rows written since the last upload.
    mutable int mStaleBegin = 0, mStaleEnd = 0;
    GpuLink mGpu;
};

}  // namespace wm
