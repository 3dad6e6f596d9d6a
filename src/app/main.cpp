/*
 * Starts the game and keeps it running until it asks to quit. Settings from the command line are
 * split into options for the window and for the world; Run then sets up the log, window and world
 * in that order, and RunFrames steps and draws them at the target rate. Errors travel as
 * exceptions up to main, which reports them and returns 1.
 */
#include <chrono>
#include <cstdio>
#include <optional>
#include <random>
#include <thread>

#include "app/CommandLine.h"
#include "app/Scenes.h"
#include "engine/core/BuildInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"

namespace wm {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

/// After a stall the game goes on from where it was rather than leaping ahead.
constexpr Seconds kLongestFrame{0.25f};

// Empty text skips the checks. A side that is no number counts as 0 and fails the range check, as
// does 100x960, whose clamped form is 160x960. The count of sides matters because a lone "540" is
// both front and back.
glm::ivec2 ParseWindowSize(const std::string& text) {
    constexpr int kSmallest = 160, kLargest = 8192;
    if (text.empty()) return {};
    const std::vector<std::string_view> sides = Split(text, 'x');
    const glm::ivec2 size(ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0));
    if (sides.size() != 2 || size != glm::clamp(size, kSmallest, kLargest)) {
        throw std::runtime_error(fmt::format("window takes a size such as 540x960, not \"{}\"", text));
    }
    return size;
}

WindowOptions WindowOptionsOf(const Settings& settings) {
    return {.title = std::string(BuildInfo::ProductName()),
            .size = ParseWindowSize(settings.Text("window")),
            .fullscreen = settings.Flag("fullscreen"),
            .landscape = IsLandscapeScene(settings.Text("scene"))};
}

// A seed of 0 asks for a random one. Run logs the seed in use, so a run's seed can be given again.
WorldOptions WorldOptionsOf(const Settings& settings) {
    const std::string& folder = settings.Text("data-dir");
    const int seed = settings.Int("seed");
    return {.settings = settings,
            .resourceFolder = FindResourceFolder(),
            .dataFolder = folder.empty() ? DefaultDataFolder("windmark") : std::filesystem::path(folder),
            .seed = seed != 0 ? static_cast<unsigned>(seed) : std::random_device()()};
}

LogListener::Callback ToTerminal(bool everything) {
    return [everything](LogLevel level, std::string_view message) {
        if (everything || level != LogLevel::Info) fmt::print(stderr, "{}\n", message);
    };
}

void ShowFrame(World& world, Window& window, Renderer& renderer) {
    // Asked anew each frame, so the picture follows the window's current size.
    const ScreenFit fit = window.Fit();
    renderer.Draw(world, fit.size.x, fit.size.y);
    renderer.Present(fit.origin.x, fit.origin.y);
    window.Present();
}

void RunFrames(World& world, Window& window) {
    Renderer renderer(world.GetResources().Root(), world.GetSettings().Int("anti-aliasing"));
    Clock::time_point previous = Clock::now(), due = previous;
    while (!world.IsQuitRequested()) {
        const Clock::time_point now = Clock::now();
        window.Pump(world);
        // The exchange yields the last pass's time and stores this one's. A stall of two seconds
        // still steps the world by only 0.25.
        world.Step(std::min<Seconds>(now - std::exchange(previous, now), kLongestFrame).count());
        ShowFrame(world, window, renderer);
        // MeasureStartUp looks for the beginning of this line in the log, so the wording must stay
        // the same in both places.
        if (world.Frame() == 1) Log::Info("The first picture is shown");
        // Counting from the last due time keeps small oversleeps from adding up. At 60 frames a
        // second a frame that takes 30 ms moves due to now, so there is no sleep and no rush to
        // catch up.
        due = std::max(due + std::chrono::duration_cast<Clock::duration>(Seconds(1) / world.TargetFrameRate),
                       Clock::now());
        std::this_thread::sleep_until(due);
    }
}

void Run(const Settings& settings) {
    const WindowOptions windowOptions = WindowOptionsOf(settings);
    WorldOptions worldOptions = WorldOptionsOf(settings);
    // Held until Run returns, and taken before the log file in the same folder is opened.
    const FolderLock lock(worldOptions.dataFolder);
    const LogListener logFile(LogListener::ToFile(worldOptions.dataFolder / "windmark.log"));
    const LogListener terminal(ToTerminal(settings.Flag("debug")));
    Log::Info("{} {} starts with seed {}", BuildInfo::ProductName(), BuildInfo::Version(), worldOptions.seed);

    Window window(windowOptions);
    DesktopHost host;
    // Known only once the window exists, and needed before the options are moved into the world.
    worldOptions.screenSize = window.Fit().screenSize;
    World world(host, std::move(worldOptions));
    OpenScene(settings.Text("scene"));
    RunFrames(world, window);
}

}  // namespace
}  // namespace wm

int main(int argc, char** argv) {
    // Declared outside the try block so that the handler can tell whether reading the command line
    // had succeeded.
    std::optional<wm::Settings> settings;
    try {
        settings = wm::ReadCommandLine(argc, argv, wm::ListScenes(wm::Resources(wm::FindResourceFolder())));
        // Empty settings mean that --help or --version was answered, which counts as success.
        if (settings) wm::Run(*settings);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "windmark: {}\n", error.what());
        // Whoever mistyped an option sits at a terminal; a game started from the desktop has only its screen.
        if (settings) wm::ShowAlert(wm::BuildInfo::ProductName(), error.what());
        return 1;
    }
}
