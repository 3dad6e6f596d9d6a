/*
 * Collects flat shapes as triangles and merges neighbours into batches without changing the
 * painting order. AddRect feeds AddQuad, which feeds AddTriangles; there Prepare picks or opens a
 * batch before the vertices and indices are appended. Only the last batch can take a new shape,
 * and only if material and clip match, its texture finds a place and little sampling is wasted.
 * AddQuad also notes opaque rectangles, from which Open works out the strip of screen still
 * visible behind the list.
 */
#include "engine/render/DrawList.h"

#include <optional>

#include "engine/render/Texture.h"

namespace wm {
namespace {

/// Every pixel of a batch samples each of the batch's textures. Past this much area, in screen pixels, of sampling in
/// vain, a draw call of its own costs less.
constexpr float kMostWastedArea = 160'000;
constexpr float kPlainSource = 0, kFieldSource = -1;

// Needs at least one vertex.
Rect BoundsOf(std::span<const Vertex2D> vertices) {
    Rect bounds{vertices.front().position, vertices.front().position};
    for (const Vertex2D& vertex : vertices)
        bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
    return bounds;
}

/// Finds the texture in the batch, or a free place for it.
std::optional<float> Admit(DrawList::Batch& batch, const Texture* texture) {
    if (!texture) return kPlainSource;
    // Once a batch with a material holds shapes, its textures are fixed; one without a material
    // can still take more.
    const bool mayGrow = batch.indexCount == 0 || !batch.material;
    const auto take = [&](const Texture*& place) {
        if (!place && mayGrow) place = texture;
        return place == texture;
    };
    if (texture->Format() == PixelFormat::DistanceField)
        return take(batch.field) ? std::optional(kFieldSource) : std::nullopt;
    // Places fill from the front, so a free one is reached only after the pictures already held
    // have been compared.
    for (int i = 0; i < DrawList::kPicturesPerBatch; ++i)
        if (take(batch.pictures[i])) return float(i + 1);
    return std::nullopt;
}

/// The area that would sample a texture in vain were a shape of `area` painted with `texture` to join the batch.
float Wasted(const DrawList::Batch& batch, const Texture* texture, float area) {
    const auto sampled = std::ranges::count_if(batch.pictures, std::identity()) + (batch.field ? 1 : 0);
    if (!texture) return area * float(sampled);
    const bool isThere = texture == batch.field || std::ranges::find(batch.pictures, texture) != batch.pictures.end();
    // A new texture is also sampled in vain by the earlier shapes. If the batch has one picture
    // over 100,000 pixels, a shape of 50,000 with another picture wastes 50,000 + 100,000 =
    // 150,000 and may join; one of 70,000 wastes 170,000 and may not.
    return isThere ? area * float(sampled - 1) : area * float(sampled) + batch.area;
}

}  // namespace

void DrawList::AddQuad(const Brush& brush, const std::array<Vertex2D, 4>& corners) {
    static constexpr std::uint16_t kIndices[] = {0, 1, 2, 0, 2, 3};
    AddTriangles(brush, corners, kIndices);

    const Vec2 min = corners[0].position, max = corners[2].position;
    // Only the corner order that AddRect uses is recognised. A solid missed here just makes Open
    // report more of the screen.
    const bool isUpright = corners[1].position == Vec2(min.x, max.y) && corners[3].position == Vec2(max.x, min.y);
    const bool isSolid = !brush.texture && !brush.material &&
                         std::ranges::all_of(corners, [](const Vertex2D& corner) { return corner.color.a >= 1; });
    if (isUpright && isSolid) mSolids.push_back(brush.clip.Intersection({min, max}));
}

Rect DrawList::Open(Vec2 screenSize) const {
    constexpr float kSlack = 0.25f;
    const auto across = [&](auto reaches) {
        return std::ranges::find_if(mSolids, [&](const Rect& solid) {
            return solid.min.x <= kSlack && solid.max.x >= screenSize.x - kSlack && reaches(solid);
        });
    };
    Rect open{{0, 0}, screenSize};
    // Each pass needs a full-width solid that covers the current edge and reaches past it, so the
    // edge moves every time and the loop ends. On a screen 1000 high, solids at 0 to 200, 200 to
    // 300 and 900 to 1000 leave 300 to 900; one that touches neither edge is ignored.
    while (open.max.y - open.min.y > kSlack) {
        const auto below =
            across([&](const Rect& solid) { return solid.min.y <= open.min.y + kSlack && solid.max.y > open.min.y; });
        if (below == mSolids.end()) break;
        open.min.y = below->max.y;
    }
    while (open.max.y - open.min.y > kSlack) {
        const auto above =
            across([&](const Rect& solid) { return solid.max.y >= open.max.y - kSlack && solid.min.y < open.max.y; });
        if (above == mSolids.end()) break;
        open.max.y = above->min.y;
    }
    return open.max.y - open.min.y > kSlack ? open : Rect{};
}

void DrawList::AddRect(const Brush& brush, const Rect& area, Color color, const Rect& uv) {
    // Positions run upwards but uv runs downwards, so the lower corners take uv.max.y.
    AddQuad(brush, {{{area.min, {uv.min.x, uv.max.y}, color},
                     {{area.min.x, area.max.y}, uv.min, color},
                     {area.max, {uv.max.x, uv.min.y}, color},
                     {{area.max.x, area.min.y}, uv.max, color}}});
}

void DrawList::AddTriangles(const Brush& brush, std::span<const Vertex2D> vertices,
                            std::span<const std::uint16_t> indices) {
    if (vertices.empty() || indices.empty()) return;
    const Rect bounds = BoundsOf(vertices).Intersection(brush.clip);
    if (bounds.IsEmpty()) return;

    // Must come before the appends: a new batch takes the present index count as its firstIndex.
    const float source = Prepare(brush, bounds);
    const bool upsideDown = brush.texture && brush.texture->IsRenderTarget();
    const auto base = std::uint32_t(mVertices.size());
    for (const Vertex2D& vertex : vertices)
        mVertices.push_back({vertex.position, upsideDown ? Vec2(vertex.uv.x, 1 - vertex.uv.y) : vertex.uv,
                             glm::packUnorm4x8(vertex.color.ToVec4()), glm::packUnorm4x8(vertex.outline.ToVec4()),
                             vertex.extra, source});
    // Indices count from the shape's own first vertex: after 8 stored vertices, 0, 1, 2 become 8,
    // 9, 10.
    for (const std::uint16_t index : indices) mIndices.push_back(base + index);
    mBatches.back().indexCount += indices.size();
}

void DrawList::AddDrawable(const Drawable& drawable, const Rect& clip, float opacity) {
    // A drawable takes a batch of its own, and shapes added later start another, which keeps the
    // painting order.
    if (!clip.IsEmpty() && opacity > 0) mBatches.push_back({.clip = clip, .drawable = &drawable, .opacity = opacity});
}

void DrawList::Clear(const Rect& screen) {
    mScreen = screen;
    mVertices.clear();
    mIndices.clear();
    mBatches.clear();
    mSolids.clear();
}

float DrawList::Prepare(const Brush& brush, const Rect& bounds) {
    // Clamped, since two negative sides would multiply to a positive area.
    const Vec2 seen = glm::max(bounds.Intersection(mScreen).Size(), Vec2(0));
    const float area = seen.x * seen.y;
    if (!mBatches.empty()) {
        Batch& last = mBatches.back();
        const bool alike = !last.drawable && last.material == brush.material && last.clip == brush.clip;
        if (alike && Wasted(last, brush.texture, area) <= kMostWastedArea) {
            if (const auto source = Admit(last, brush.texture)) {
                last.area += area;
                return *source;
            }
        }
    }
    mBatches.push_back(
        {.material = brush.material, .clip = brush.clip, .firstIndex = std::uint32_t(mIndices.size()), .area = area});
    // A new batch has no indices and its places are free, so this finds one.
    return *Admit(mBatches.back(), brush.texture);
}

}  // namespace wm
