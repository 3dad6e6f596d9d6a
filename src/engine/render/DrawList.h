#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace wm {

class Drawable;
class Material;
class Texture;

/// A corner of a flat shape, in screen pixels with y up.
struct Vertex2D {
    Vec2 position;
    Vec2 uv;
    Color color;
    /// With a distance field: the colour between the outline's edge and the face's edge.
    Color outline = kClear;
    /// With a distance field: x and y are the field's values at the face's edge and at the outline's edge (y <= x), and
    /// z softens both by that much. Otherwise free for a material's shader, which reads it as `vExtra`.
    Vec4 extra{0.5f, 0.5f, 0, 0};
};

inline constexpr Rect kNoClip{{-1e6f, -1e6f}, {1e6f, 1e6f}};

/// How shapes are painted. What it points to must live until the list has been drawn.
struct Brush {
    const Texture* texture = nullptr;    ///< None paints plain colour.
    const Material* material = nullptr;  ///< None paints with "Shader/Interface".
    Rect clip = kNoClip;
};

/// Flat shapes in painting order, gathered into few draw calls. Clearing it keeps its memory.
class DrawList {
public:
    static constexpr int kPicturesPerBatch = 3;

    struct PackedVertex {
        Vec2 position, uv;
        std::uint32_t color, outline;
        Vec4 extra;
        float source;  ///< 0 plain colour, -1 the batch's distance field, else one more than the picture's index.
    };

    /// One draw call, or one drawable.
    struct Batch {
        std::array<const Texture*, kPicturesPerBatch> pictures{};
        const Texture* field = nullptr;
        const Material* material = nullptr;
        Rect clip;
        std::uint32_t firstIndex = 0, indexCount = 0;
        /// Of its shapes, in screen pixels.
        float area = 0;
        const Drawable* drawable = nullptr;
        float opacity = 1;
    };

    /// The corners go round the quad, in either direction.
    void AddQuad(const Brush& brush, const std::array<Vertex2D, 4>& corners);
    /// A texture's region from its top left (`uv.min`) to its bottom right, upright in `area`.
    void AddRect(const Brush& brush, const Rect& area, Color color, const Rect& uv = {{0, 0}, {1, 1}});
    void AddTriangles(const Brush& brush, std::span<const Vertex2D> vertices, std::span<const std::uint16_t> indices);
    /// A mesh, particles or a line inside a canvas: its world x and y are screen pixels, seen without perspective.
    void AddDrawable(const Drawable& drawable, const Rect& clip = kNoClip, float opacity = 1);
    /// Starts afresh. Only what lies on `screen` costs drawing.
    void Clear(const Rect& screen = kNoClip);

    /// What solid upright rectangles across the whole screen leave open between its bottom and top edges: only there
    /// need anything before this list be drawn. Empty when they hide it all.
    Rect Open(Vec2 screenSize) const;
    std::span<const PackedVertex> Vertices() const { return mVertices; }
    std::span<const std::uint32_t> Indices() const { return mIndices; }
    std::span<const Batch> Batches() const { return mBatches; }

private:
    /// Makes the last batch one that can paint with the brush, and returns the texture's `source` in it.
    float Prepare(const Brush& brush, const Rect& bounds);

    std::vector<PackedVertex> mVertices;
    std::vector<std::uint32_t> mIndices;
    std::vector<Batch> mBatches;
    std::vector<Rect> mSolids;
    Rect mScreen = kNoClip;
};

/// Whatever paints flat on the screen. Each screen-space camera asks the painters of the `RenderScene` in turn.
class ScreenPainter {
public:
    /// Adds what lies on the layers whose bits are set in the mask.
    virtual void Paint(std::uint32_t layerMask, DrawList& list) = 0;

protected:
    ~ScreenPainter() = default;
};

}  // namespace wm
