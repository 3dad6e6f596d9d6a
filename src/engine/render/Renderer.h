#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/Texture.h"
#include "engine/render/frame/FrameStats.h"

namespace wm {

class World;

/// Draws a world's frames. One OpenGL ES 3 context must be current for as long as it lives; it may outlive worlds.
class Renderer {
public:
    /// `samples` is the anti-aliasing while the scene asks for high quality; 0 turns it off.
    explicit Renderer(const std::filesystem::path& resourceFolder, int samples = 4);
    ~Renderer();

    /// Draws the world's screen into a picture of that many real pixels.
    void Draw(World& world, int width, int height);
    /// Copies the picture into the window with its bottom left corner there, and black bars around it.
    void Present(int left = 0, int bottom = 0);
    /// The picture last drawn; `ReadBack().SavePng(file)` keeps it.
    Texture ReadBack();
    const FrameStats& Stats() const;
    /// How long the last frame's lists took to make: the game's own share of drawing.
    double ListSeconds() const;

private:
    class Frame;
    std::unique_ptr<Frame> mFrame;
};

}  // namespace wm
