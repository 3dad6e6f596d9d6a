/*
 * Checks three parts of the host that need no open window: the queue of touches, the fit of the
 * screen into a window and the choice of the data folder.
 */
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include "engine/host/DesktopHost.h"
#include "engine/host/Input.h"
#include "engine/host/Window.h"

namespace wm {
namespace {

TEST(Input, AQuickClickBeginsAndEndsInDifferentFramesAndMotionIsSummed) {
    Input input;
    // A move without a touch that has begun is dropped, so it adds nothing to the later motion.
    input.ReportTouch(0, TouchPhase::Moved, {9, 9});
    input.ReportTouch(0, TouchPhase::Began, {0, 0});
    input.ReportTouch(0, TouchPhase::Moved, {1, 0});
    input.ReportTouch(0, TouchPhase::Ended, {3, 2});
    input.ReportTouch(0, TouchPhase::Began, {5, 5});

    // One frame shows one begin or end. The end carries the whole way from {0, 0} to {3, 2}, and
    // the second touch waits for the third frame.
    const std::pair<TouchPhase, Vec2> frames[] = {
        {TouchPhase::Began, {}}, {TouchPhase::Ended, {3, 2}}, {TouchPhase::Began, {}}, {TouchPhase::Stationary, {}}};
    for (const auto& [phase, delta] : frames) {
        input.BeginFrame();
        ASSERT_EQ(input.Touches().size(), 1u);
        EXPECT_EQ(input.Touches()[0].phase, phase);
        EXPECT_EQ(input.Touches()[0].delta, delta);
    }
}

TEST(ScreenFit, TheScreenIs1080WideInAnyWindowWithBarsBeyondItsShapes) {
    // A window of 1920 by 1080 gets a 3:4 screen 810 pixels wide, which leaves (1920 - 810) / 2 =
    // 555 on each side. One of 300 by 1000 uses 700 of its height, with bars of 150.
    const std::tuple<glm::ivec2, float, glm::ivec2> cases[] = {
        {{540, 960}, 1920, {0, 0}}, {{1920, 1080}, 1440, {555, 0}}, {{300, 1000}, 2520, {0, 150}}};
    for (const auto& [window, height, origin] : cases) {
        const ScreenFit fit = ScreenFit::Portrait(window);
        EXPECT_EQ(fit.screenSize, Vec2(1080, height));
        EXPECT_EQ(fit.origin, origin);
        EXPECT_EQ(fit.ToScreen(Vec2(window) / 2.f), fit.screenSize / 2.f);
    }
}

/// Sets a variable of the environment, or unsets it for none, until it ends.
class Variable {
public:
    Variable(const char* name, const char* value) : mName(name) {
        // The old value is copied before the change, because setenv may invalidate the pointer
        // from getenv.
        if (const char* old = std::getenv(name)) mOld = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~Variable() { mOld ? setenv(mName, mOld->c_str(), 1) : unsetenv(mName); }
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;

private:
    // The name is not copied, so it must outlive the object; the test passes literals.
    const char* mName;
    // Empty means the variable was unset, which differs from an empty value.
    std::optional<std::string> mOld;
};

TEST(DataFolder, IsFoundByTheRulesOfTheDesktopAndNeverInTheWorkingFolder) {
    const std::filesystem::path ownHome = getpwuid(getuid())->pw_dir;
    // A relative or empty XDG_DATA_HOME is passed over in favour of HOME, and without a usable
    // HOME the user database gives the home folder.
    const std::tuple<const char*, const char*, std::filesystem::path> cases[] = {
        {"/data", "/home/robin", "/data/windmark"},
        {"data", "/home/robin", "/home/robin/.local/share/windmark"},
        {"", "/home/robin", "/home/robin/.local/share/windmark"},
        {nullptr, nullptr, ownHome / ".local/share/windmark"},
        {"./data", "", ownHome / ".local/share/windmark"},
    };
    for (const auto& [data, home, folder] : cases) {
        const Variable dataHome("XDG_DATA_HOME", data), homeFolder("HOME", home);
        EXPECT_EQ(DefaultDataFolder("windmark"), folder) << (data ? data : "unset") << ", " << (home ? home : "unset");
    }
}

}  // namespace
}  // namespace wm
