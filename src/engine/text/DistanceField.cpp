/*
 * Draws a glyph's signed distance field as bytes, working in texels. The constructor scales the
 * outline's edges onto a grid with a margin around the ink. The grid takes one edge at a time,
 * keeping each texel's smallest squared distance and noting where rows cross the edge. Once every
 * edge is in, the crossings are summed into winding numbers, which give the sign.
 */
#include "engine/text/DistanceField.h"

#include <numeric>

namespace wm {
namespace {

constexpr float kReachTexels = DistanceField::kReach * DistanceField::kTexelsPerEm;

/// Works in texels, with texel (x, y) sampled at exactly (x, y).
class EdgeGrid {
public:
    // Squared distances start at the reach, so a texel that no edge comes near ends up exactly
    // that far away.
    EdgeGrid(int width, int height, float reach)
        : mSize(width, height), mReach(reach), mSquared(width * height, reach * reach), mWinding(width * height) {}

    void Add(Vec2 from, Vec2 to) {
        Measure(from, to);
        CountCrossings(from, to);
    }

    /// Positive inside.
    std::vector<float> SignedDistances() {
        // Summing in place turns crossings into winding numbers, so this may run only once, after
        // the last edge.
        for (auto row = mWinding.begin(); row != mWinding.end(); row += mSize.x) {
            std::partial_sum(row, row + mSize.x, row);
        }
        std::vector<float> distances(mSquared.size());
        for (size_t i = 0; i < distances.size(); ++i) distances[i] = std::sqrt(mSquared[i]) * (mWinding[i] ? 1 : -1);
        return distances;
    }

private:
    void Measure(Vec2 from, Vec2 to) {
        const glm::ivec2 first = glm::max(glm::ivec2(glm::min(from, to) - mReach), 0);
        const glm::ivec2 last = glm::min(glm::ivec2(glm::max(from, to) + mReach), mSize - 1);
        // The lower limit keeps an edge without length from dividing by zero.
        const Vec2 along = to - from, projector = along / std::max(glm::dot(along, along), 1e-9f);
        for (int y = first.y; y <= last.y; ++y) {
            float* row = &mSquared[y * mSize.x];
            const float dy = y - from.y;
            for (int x = first.x; x <= last.x; ++x) {
                const float dx = x - from.x;
                const float t = std::clamp(dx * projector.x + dy * projector.y, 0.f, 1.f);
                const float awayX = dx - along.x * t, awayY = dy - along.y * t;
                row[x] = std::min(row[x], awayX * awayX + awayY * awayY);
            }
        }
    }

    void CountCrossings(Vec2 from, Vec2 to) {
        // The range is half open: of edges spanning 1 to 3 and 3 to 5, only the second counts row
        // 3. A level edge counts none, so the division below is never by zero.
        for (int y = std::ceil(std::min(from.y, to.y)); y < std::max(from.y, to.y); ++y) {
            const int x = std::ceil(glm::mix(from.x, to.x, (y - from.y) / (to.y - from.y)));
            mWinding[y * mSize.x + x] += to.y > from.y ? 1 : -1;
        }
    }

    glm::ivec2 mSize;
    float mReach;
    std::vector<float> mSquared;
    std::vector<int> mWinding;
};

Rect BoundsOf(const GlyphOutline& outline) {
    Rect bounds{outline.edges[0].to, outline.edges[0].to};
    for (const auto& [from, to] : outline.edges) {
        bounds = {glm::min(bounds.min, glm::min(from, to)), glm::max(bounds.max, glm::max(from, to))};
    }
    return bounds;
}

}  // namespace

DistanceField::DistanceField(const GlyphOutline& outline) {
    if (outline.edges.empty()) return;
    const float thickening = outline.thickening * kTexelsPerEm, reach = kReachTexels + thickening;
    const Rect ink = BoundsOf(outline);
    const Vec2 low = glm::floor(ink.min * kTexelsPerEm - reach), high = glm::ceil(ink.max * kTexelsPerEm + reach);
    width = static_cast<int>(high.x - low.x);
    height = static_cast<int>(high.y - low.y);
    bounds = {low / kTexelsPerEm, high / kTexelsPerEm};

    EdgeGrid grid(width, height, reach);
    for (const auto& [from, to] : outline.edges) {
        // Texel centres lie half a texel in, while the grid samples at whole numbers.
        grid.Add(from * kTexelsPerEm - low - 0.5f, to * kTexelsPerEm - low - 0.5f);
    }
    texels.reserve(width * height);
    for (const float distance : grid.SignedDistances()) {
        // Without thickening, distances of -12, 0 and 12 texels give 0, 128 and 255.
        const float level = std::clamp(0.5f + 0.5f * (distance + thickening) / kReachTexels, 0.f, 1.f);
        texels.push_back(static_cast<std::uint8_t>(std::lround(level * 255)));
    }
}

}  // namespace wm
