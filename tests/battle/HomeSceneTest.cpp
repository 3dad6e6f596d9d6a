#include "battle/BattleFixture.h"
#include "battle/home/HomePageManager.h"

namespace wm {

namespace {

using HomeSceneTest = BattleTest;

TEST_F(HomeSceneTest, TheArcherIsDressedAnewAfterEveryBattle) {
    const auto holdsBow = [this] { return game.Find("pkHomePageScene/pkBowSapling/pkSightPin") != nullptr; };
    game.WaitUntil(holdsBow);
    archer.Enter(Practice());
    EXPECT_FALSE(game.Find("pkHomePageScene"));
    HomePageManager::Instance()->UpdateEquipments();
    EXPECT_EQ(ShootRings({}), 10);
    BackToLobby();
    game.WaitUntil(holdsBow);
}

TEST_F(HomeSceneTest, TheDogIsHeardFromItsThirdShowingWhileThePageIsInFront) {
    Object& dog = game.Make("<Node><GouHa/></Node>");
    const auto laughsWhenShown = [&] {
        game.Wait(5);
        dog.SetActive(false);
        dog.SetActive(true);
        game.Step(5);
        return game.Find("pkaudio_seDoghahah") != nullptr;
    };
    EXPECT_FALSE(laughsWhenShown());
    EXPECT_TRUE(laughsWhenShown());
    HomePageManager::isActive() = false;
    EXPECT_FALSE(laughsWhenShown());
}

}  // namespace

}  // namespace wm
