/*
 * Checks the picture quality switch in the settings by comparing the statistics of drawn frames
 * before and after it, and once more after a restart.
 */
#include "support/LobbyFixture.h"

namespace wm {
namespace {

using PictureQuality = LobbyFixture;

TEST_F(PictureQuality, TheSwitchDrawsWithoutSmoothEdgesAndWithPlainerShadowsAndIsKept) {
    const FrameStats high = game.Draw();
    EXPECT_GT(high.samples, 1);
    EXPECT_GT(high.shadowMapSize, 0);

    Tap("BtnSetting");
    // The first frame was measured before this tap, so the later ones are compared with it and not
    // with fixed sizes.
    Tap("BtnHighQuility/Switch");
    const FrameStats plain = game.Draw();
    EXPECT_EQ(plain.samples, 0);
    EXPECT_LT(plain.shadowMapSize, high.shadowMapSize);

    Restart();
    EXPECT_EQ(game.Draw().samples, 0);
    Tap("BtnSetting");
    EXPECT_TRUE(game.IsShown("BtnHighQuility/Off"));
    Tap("BtnHighQuility/Switch");
    const FrameStats again = game.Draw();
    EXPECT_EQ(again.samples, high.samples);
    EXPECT_EQ(again.shadowMapSize, high.shadowMapSize);
}

}  // namespace
}  // namespace wm
