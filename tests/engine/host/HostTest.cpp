#include <gtest/gtest.h>

#include "engine/host/Input.h"
#include "engine/host/Window.h"

namespace wm {
namespace {

TEST(Input, AQuickClickBeginsAndEndsInDifferentFramesAndMotionIsSummed) {
    Input input;
    input.ReportTouch(0, TouchPhase::Moved, {9, 9});
    input.ReportTouch(0, TouchPhase::Began, {0, 0});
    input.ReportTouch(0, TouchPhase::Moved, {1, 0});
    input.ReportTouch(0, TouchPhase::Ended, {3, 2});
    input.ReportTouch(0, TouchPhase::Began, {5, 5});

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
    const std::tuple<glm::ivec2, float, glm::ivec2> cases[] = {
        {{540, 960}, 1920, {0, 0}}, {{1920, 1080}, 1440, {555, 0}}, {{300, 1000}, 2520, {0, 150}}};
    for (const auto& [window, height, origin] : cases) {
        const ScreenFit fit = ScreenFit::Portrait(window);
        EXPECT_EQ(fit.screenSize, Vec2(1080, height));
        EXPECT_EQ(fit.origin, origin);
        EXPECT_EQ(fit.ToScreen(Vec2(window) / 2.f), fit.screenSize / 2.f);
    }
}

}  // namespace
}  // namespace wm
