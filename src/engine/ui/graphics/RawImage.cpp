/*
 * Paints a region of one texture over its object's whole rectangle in the graphic's colour. The
 * "texture" field names a PNG file by its path without the extension, and a missing file throws.
 */
#include "engine/ui/graphics/RawImage.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/render/Texture.h"
#include "engine/ui/graphics/Pen.h"

namespace wm {
namespace {

std::shared_ptr<const Texture> TextureAt(std::string_view path) {
    const auto file = GetResources().Locate(fmt::format("{}.png", path));
    if (!file) throw std::runtime_error(fmt::format("there is no texture \"{}\"", path));
    return GetResources().Cached<Texture>(path, [&] { return Texture::FromFile(*file, {.repeat = true}); });
}

}  // namespace

WINDMARK_COMPONENT(RawImage);

void RawImage::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Custom("texture", [this](std::string_view path) { mTexture = TextureAt(path); }).Value("region", mRegion);
}

void RawImage::Draw(const Pen& pen) {
    if (!mTexture) return;
    // A region of (0.25, 0, 0.5, 1) gives the corners (0.25, 0) and (0.75, 1), the middle half of
    // the width.
    const Vec2 corner(mRegion.x, mRegion.y), size(mRegion.z, mRegion.w);
    pen.Quad(mTexture.get(), GetObject().LocalRect(), {corner, corner + size}, {.color = GetColor()});
}

}  // namespace wm
