/*
 * Opens an SDL window with an OpenGL ES context and turns SDL's events into input and notices for
 * the world. ScreenFit places the game's screen in the window; Pump takes the world's screen size
 * from it and MouseToScreen the positions, so layout and clicks agree after a resize. Video,
 * window and context are built in that order and torn down in reverse, since each needs the one
 * before.
 */
#include "engine/host/Window.h"

#include <SDL.h>
#include <fmt/core.h>
#include <malloc.h>

#include <stdexcept>

#include "engine/scene/World.h"

namespace wm {
namespace {

// Long side over short side: about 1.33, 2.33 and 1.78.
constexpr float kShortestShape = 4.f / 3, kTallestShape = 21.f / 9, kUsualShape = 16.f / 9;
constexpr int kMouseFinger = 0;
constexpr int kSmallestSide = 160;
// In bytes. Larger blocks get a mapping of their own, which goes back to the system when they are
// freed.
constexpr int kLargeBlock = 512 * 1024;

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_SPACE, Key::Space},
    {SDLK_TAB, Key::Tab},
};

// Call it right after the failure, before another SDL call can replace the error text.
[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

// On a display of 1920 by 1080 the height is min(972, 960) = 960, which gives 540 by 960 upright
// and 1707 by 960 in landscape. The same display is assumed when SDL cannot tell the bounds.
glm::ivec2 DefaultSize(bool landscape) {
    constexpr float kShareOfDisplay = 0.9f, kLargestHeight = 960;
    SDL_Rect display{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &display);
    const float height = std::min(display.h * kShareOfDisplay, kLargestHeight);
    const float width = landscape ? std::min(height * kUsualShape, display.w * kShareOfDisplay) : height / kUsualShape;
    return glm::round(Vec2(width, height));
}

SDL_Window* CreateWindow(const WindowOptions& options) {
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const glm::ivec2 size = options.size.x > 0 ? options.size : DefaultSize(options.landscape);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!window) Fail("cannot open a window with OpenGL ES 3.0");
    SDL_SetWindowMinimumSize(window, kSmallestSide, kSmallestSide);
    return window;
}

}  // namespace

// A window of 1920 by 1080 has shape 0.56, which is raised to 1.33. The screen then covers 810 by
// 1080 pixels, starts 555 from the left, and is 1080 by 1440 to the game.
ScreenFit ScreenFit::Portrait(glm::ivec2 window) {
    // At least one pixel each way, so that an empty window does not divide by zero.
    const Vec2 room = glm::max(window, 1);
    const float shape = std::clamp(room.y / room.x, kShortestShape, kTallestShape);
    const glm::ivec2 size = glm::max(glm::round(glm::min(room, Vec2(room.y / shape, room.x * shape))), 1.f);
    return {(window - size) / 2, size, {kScreenWidth, std::round(kScreenWidth * shape)}};
}

Window::Video::Video(bool offscreen) {
    // Otherwise the C library raises this limit as it goes, and keeps the memory of every picture that was decoded.
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    const bool driverChosen = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    // At a lower priority the hint would yield to the environment variable of the same name.
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // The click that brings the window to the front also counts as a click in it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("cannot use the display");
    // Left to itself, SDL falls back to a window that nobody can see.
    if (!offscreen && !driverChosen && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        // The destructor does not run for a constructor that throws, so SDL is shut down here.
        SDL_Quit();
        throw std::runtime_error("there is no display to open a window on");
    }
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const WindowOptions& options)
    : mVideo(options.offscreen),
      mLandscape(options.landscape),
      mWindow(CreateWindow(options), SDL_DestroyWindow),
      mContext(SDL_GL_CreateContext(mWindow.get()), SDL_GL_DeleteContext) {
    if (!mContext) Fail("cannot make an OpenGL ES 3.0 context");
    // Offscreen there is no refresh to wait for, and waiting would distort measurements.
    SDL_GL_SetSwapInterval(options.offscreen ? 0 : 1);
}

Window::~Window() = default;

// On a dense display this is larger than the window's size in points, in which SDL gives mouse
// positions.
glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(mWindow.get(), &size.x, &size.y);
    return size;
}

ScreenFit Window::Fit() const {
    const glm::ivec2 size = PixelSize();
    return mLandscape ? ScreenFit{{}, size, size} : ScreenFit::Portrait(size);
}

void Window::Pump(World& world) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        RunGuarded(nullptr, [&] { Handle(event, world); });
    }
    // Measured after the events, so that a resize among them counts at once.
    world.SetScreenSize(Fit().screenSize);
    // Equal values mean that wish and state disagree: awake is wanted while the screen saver is
    // enabled, or the reverse. SDL is called only then.
    if (world.KeepScreenAwake == (SDL_IsScreenSaverEnabled() == SDL_TRUE)) {
        world.KeepScreenAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }
}

void Window::Present() {
    SDL_GL_SwapWindow(mWindow.get());
}

void Window::Handle(const SDL_Event& event, World& world) {
    Input& input = world.GetInput();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_RIGHT) {
                input.ReportMouse().rightHeld = event.type == SDL_MOUSEBUTTONDOWN;
                // Kept once set, so that a press and release between two frames still shows as a
                // press.
                input.ReportMouse().rightPressed |= event.type == SDL_MOUSEBUTTONDOWN;
            }
            if (event.button.button != SDL_BUTTON_LEFT) break;
            input.ReportTouch(kMouseFinger, event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended,
                              MouseToScreen(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            input.ReportMouse().position = MouseToScreen(event.motion.x, event.motion.y);
            input.ReportTouch(kMouseFinger, TouchPhase::Moved, input.ReportMouse().position);
            break;
        case SDL_MOUSEWHEEL: input.ReportMouse().wheel += event.wheel.preciseY; break;
        case SDL_TEXTINPUT: input.ReportText(event.text.text); break;
        case SDL_KEYDOWN:
            // SDL repeats this event while a key is held, and each repeat is reported as another
            // press.
            for (const auto& [code, key] : kKeys) {
                if (code == event.key.keysym.sym) input.ReportKey(key);
            }
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) world.FocusChanged(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) world.FocusChanged(false);
            break;
        case SDL_APP_LOWMEMORY: world.LowMemory(); break;
        case SDL_QUIT: world.RequestQuit(); break;
        default: break;
    }
}

// SDL counts points from the top left. In a window of 800 by 600 points and 1600 by 1200 pixels,
// (100, 50) becomes (100, 550) from the bottom and then pixel (200, 1100), which Fit maps to the
// screen.
Vec2 Window::MouseToScreen(int x, int y) const {
    glm::ivec2 points;
    SDL_GetWindowSize(mWindow.get(), &points.x, &points.y);
    return Fit().ToScreen(Vec2(x, points.y - y) * Vec2(PixelSize()) / Vec2(glm::max(points, 1)));
}

}  // namespace wm
