#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

struct SDL_Window;
union SDL_Event;

namespace wm {

class World;

struct WindowOptions {
    std::string title;
    /// Zero picks a size that fits the display.
    glm::ivec2 size{0};
    bool fullscreen = false;
    /// A wide window whose screen is its own pixels, for the editors.
    bool landscape = false;
    /// Needs no display: for pictures and measurements.
    bool offscreen = false;
};

/// Where the game's screen lies in a window, in the window's pixels from its bottom left, and how large the game sees
/// it.
struct ScreenFit {
    glm::ivec2 origin, size;
    Vec2 screenSize;

    /// 1080 pixels wide and as high as the window's shape allows, from 3:4 to 9:21, with bars beyond that.
    static ScreenFit Portrait(glm::ivec2 window);
    Vec2 ToScreen(Vec2 windowPixel) const { return (windowPixel - Vec2(origin)) * screenSize / Vec2(size); }
};

/// A window with a current OpenGL ES 3.0 context. The mouse acts as a finger.
class Window {
public:
    /// Throws, with one line for the user, when there is no display or no such context.
    explicit Window(const WindowOptions& options);
    ~Window();

    glm::ivec2 PixelSize() const;
    ScreenFit Fit() const;
    /// Hands the world what the user did since the last call.
    void Pump(World& world);
    void Present();

private:
    struct Video {
        explicit Video(bool offscreen);
        ~Video();
    };

    void Handle(const SDL_Event& event, World& world);
    Vec2 MouseToScreen(int x, int y) const;

    Video mVideo;
    bool mLandscape;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> mWindow;
    std::unique_ptr<void, void (*)(void*)> mContext;
};

}  // namespace wm
