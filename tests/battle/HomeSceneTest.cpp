/*
 * Checks the lobby's home page as it is cleared, taken from the pool, dressed again and replaced
 * by a battle, and the dog whose laugh depends on how often it was shown.
 */
#include "battle/BattleFixture.h"
#include "battle/home/HomePageManager.h"
#include "frame/pool/PoolManager.h"

namespace wm {

namespace {

using HomeSceneTest = BattleTest;

TEST_F(HomeSceneTest, ThePooledArcherIsDressedAtEveryInitAndGivesWayToABattle) {
    for (int visit = 0; visit < 2; ++visit) {
        game.Wait(1);
        if (HomePageManager::Instance()) HomePageManager::Instance()->ResouceClear();
        // Nothing dressed may remain, or the wait below would be met by the old bow.
        EXPECT_FALSE(game.Find("pkSightPin"));
        PoolManager::Instance()->GetPrefab("pkHomePageManager", nullptr, PrefabType::Item,
                                           [](HomePageManager& home) { home.Init(); });
        game.WaitUntil([this] { return game.Find("pkHomePageScene/pkBowSapling/pkSightPin") != nullptr; });
    }
    archer.Enter(Practice());
    // Called after the battle has removed the page, this must not bring it back.
    HomePageManager::Instance()->UpdateEquipments();
    EXPECT_FALSE(game.Find("pkHomePageScene"));
    EXPECT_EQ(ShootRings({}), 10);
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
    // Making the dog is its first showing, this call the second and the next one the third.
    EXPECT_FALSE(laughsWhenShown());
    EXPECT_TRUE(laughsWhenShown());
    HomePageManager::isActive() = false;
    EXPECT_FALSE(laughsWhenShown());
}

}  // namespace

}  // namespace wm
