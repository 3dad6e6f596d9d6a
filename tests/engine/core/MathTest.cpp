/*
 * Pins down the axis and angle conventions that the rest of the engine's maths relies on, within
 * small rounding tolerances.
 */
#include "engine/core/Math.h"

#include <gtest/gtest.h>

namespace wm {
namespace {

TEST(Math, SpaceIsLeftHandedAndAnglesApplyZThenXThenY) {
    EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * kForward, kRight), 1e-5f);
    EXPECT_LT(glm::distance(FromEuler({90, 0, 0}) * kForward, -kUp), 1e-5f);
    // Z takes right to up, X takes up to forward and Y takes forward to right; another order would
    // end elsewhere.
    EXPECT_LT(glm::distance(FromEuler({90, 90, 90}) * kRight, kRight), 1e-5f);
    EXPECT_LT(glm::distance(LookRotation({1, 0, 0}) * kForward, kRight), 1e-5f);
}

TEST(Math, AnglesReadBackFromZeroTo360) {
    // Twelve turns added to -4005 give 315.
    const std::pair<Vec3, Vec3> cases[] = {{{10, 20, 30}, {10, 20, 30}},
                                           {{-10, -20, -30}, {350, 340, 330}},
                                           {{0, 0, -4005}, {0, 0, 315}},
                                           {{90, 40, 0}, {90, 40, 0}}};
    for (const auto& [written, read] : cases) EXPECT_LT(glm::distance(ToEuler(FromEuler(written)), read), 0.05f);
}

}  // namespace
}  // namespace wm
