/*
 * Keeps a picture's bytes in memory and reads a file's pixels only when something asks for them.
 * FromFile takes just the size and remembers the path; Write, PixelAt and SavePng go through
 * Pixels(), which decodes on first use and fills whatever is lacking with zeros. A write makes the
 * picture live in memory alone, and widens the range of rows waiting for upload.
 */
#include "engine/render/Texture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <stdexcept>

#include "engine/core/Log.h"

namespace wm {

Texture::Texture(int width, int height, PixelFormat format, Sampling sampling)
    : mWidth(std::max(width, 1)), mHeight(std::max(height, 1)), mFormat(format), mSampling(sampling) {}

std::shared_ptr<Texture> Texture::FromFile(const std::filesystem::path& file, Sampling sampling) {
    int width = 0, height = 0, channels = 0;
    if (!stbi_info(file.c_str(), &width, &height, &channels))
        throw std::runtime_error(fmt::format("{}: missing, or not a picture", file.string()));
    auto texture = std::make_shared<Texture>(width, height, PixelFormat::Rgba, sampling);
    texture->mFile = file;
    return texture;
}

std::shared_ptr<Texture> Texture::RenderTarget(int width, int height) {
    auto texture = std::make_shared<Texture>(width, height, PixelFormat::Rgba, Sampling{.mipmaps = false});
    texture->mIsRenderTarget = true;
    return texture;
}

void Texture::Write(int x, int y, int width, int height, std::span<const std::uint8_t> pixels) {
    const std::size_t rowBytes = std::size_t(width) * BytesPerPixel();
    const bool inside = x >= 0 && y >= 0 && width >= 0 && height >= 0 && x + width <= mWidth && y + height <= mHeight;
    if (!inside || pixels.size() < rowBytes * height) throw std::out_of_range("The region does not fit the texture");

    // The picture has to be decoded before its path is forgotten, or the bytes around the region
    // would become zeros. Without a path, DropDecodedPixels() keeps the edited bytes, which no
    // file could give back.
    Pixels();
    mFile.clear();
    for (int row = 0; row < height; ++row)
        std::ranges::copy(pixels.subspan(row * rowBytes, rowBytes),
                          mPixels.begin() + (std::ptrdiff_t(y + row) * mWidth + x) * BytesPerPixel());
    // Equal ends mean that no rows wait. Otherwise one range covers both writes: [2, 4) and then
    // [8, 9) become [2, 9).
    mStaleBegin = mStaleBegin == mStaleEnd ? y : std::min(mStaleBegin, y);
    mStaleEnd = std::max(mStaleEnd, y + height);
}

std::span<const std::uint8_t> Texture::Pixels() const {
    if (mPixels.empty() && !mFile.empty()) Decode();
    mPixels.resize(ByteCount());
    return mPixels;
}

void Texture::Decode() const {
    int width = 0, height = 0, channels = 0;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load(mFile.c_str(), &width, &height, &channels, BytesPerPixel()), stbi_image_free);
    // The file may have changed since its size was read, and the copy relies on that size. After a
    // failure mPixels stays empty, so Pixels() hands out zeros.
    if (decoded && width == mWidth && height == mHeight)
        mPixels.assign(decoded.get(), decoded.get() + ByteCount());
    else
        Log::Error("{}: the picture is damaged", mFile.string());
}

Color Texture::PixelAt(int x, int y) const {
    const std::size_t index = std::size_t(std::clamp(y, 0, mHeight - 1)) * mWidth + std::clamp(x, 0, mWidth - 1);
    const auto bytes = Pixels().subspan(index * BytesPerPixel());
    if (mFormat == PixelFormat::DistanceField) return kWhite.WithAlpha(bytes[0] / 255.f);
    return Color::FromVec4(Vec4(bytes[0], bytes[1], bytes[2], bytes[3]) / 255.f);
}

void Texture::SavePng(const std::filesystem::path& file) const {
    if (!stbi_write_png(file.c_str(), mWidth, mHeight, BytesPerPixel(), Pixels().data(), mWidth * BytesPerPixel()))
        throw std::runtime_error(fmt::format("{}: the picture cannot be written", file.string()));
}

void Texture::DropDecodedPixels() const {
    // Assigning a new vector gives the memory back, which clear() would not.
    if (!mFile.empty()) mPixels = std::vector<std::uint8_t>();
}

}  // namespace wm
