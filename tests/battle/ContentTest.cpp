// The worlds and the targets that stages are made of, as docs/battle-content.md promises them.

#include "battle/BattleFixture.h"
#include "engine/render/Camera.h"

namespace wm {

namespace {

using ContentTest = BattleTest;

TEST(Worlds, StayWithinHalfTheBudgetAtEveryAim) {
    for (const char* world : {"Forest", "Canyon", "Peaks", "Harbour", "Graveyard"}) {
        SCOPED_TRACE(world);
        // Each world gets a game of its own, so nothing drawn for one counts towards the next.
        Driver game;
        game.pictureScale = 0.1f;
        game.Start("").Make(fmt::format(
            R"(<Node><Template src="Prefabs/Scene/pk{}"/><Camera name="Eye" use="eye" main="true"/></Node>)", world));
        // Looks to the left, straight ahead and to the right, since a different part of the world
        // comes into view each time.
        for (const float shift : {-0.7f, 0.f, 0.7f}) {
            Camera::Main()->lensShift.x = shift;
            game.Step();
            const FrameStats stats = game.Draw();
            // Going by the test's name, the whole budget is twice these figures: 100 draw calls
            // and 100,000 triangles.
            EXPECT_LE(stats.drawCalls, 50);
            EXPECT_LE(stats.triangles, 50'000);
        }
    }
}

// A missing sound, effect or set of chips is an error in the log, which fails the test.
TEST_F(ContentTest, EveryKindOfTargetScoresAndDiesAsTheCatalogueSays) {
    using enum TargetDeathType;
    struct Row {
        std::vector<std::string> names;
        TargetDeathType death;
        int score;
    };
    // Only the death type is handed to the stage. Target sets no score, so the last column is
    // compared with what the game works out by itself.
    const Row catalogue[] = {
        {{"ring_large", "ring_small", "ring_tall", "ring_cart", "ring_disc", "ring_hanging", "ring_flying"}, Hide, 10},
        {{"ring_gold"}, Hide, 20},
        {{"ring_royal"}, Hide, 30},
        {{"rabbit", "deer", "lion", "bear", "rhinoceros", "eagle"}, Down, 10},
        {{"bandit_outlaw", "bandit_pirate", "hostage_maiden", "hostage_cook", "zombie_mummy", "zombie_brute"},
         Down,
         10},
        {{"bottle", "pin", "jar", "apple", "melon", "pumpkin"}, Broken, 10},
        {{"balloon_red", "balloon_blue", "lantern", "paper", "kite", "ghost"}, Effect, 10},
        {{"big_plate"}, Effect, 5},
        {{"balloon_gold"}, Effect, 20},
        {{"star"}, Effect, 30},
    };
    for (const auto& [names, death, score] : catalogue) {
        for (const std::string& name : names) {
            SCOPED_TRACE(name);
            const float height = name == "ring_hanging" ? 4 : 1;
            archer.Enter(Practice({Target(name, {0, height, 16}, TargetType::Normal, death)}));
            // Target puts `pkTarget_` before the name, so the path must have it too.
            const auto& face = game.At("pkTarget_" + name + "/Face").Require<TargetScoreBase>();
            EXPECT_EQ(archer.Shoot(face), score);
            // One hit is enough, as Target gives a single hit point.
            EXPECT_FALSE(face.Target()->IsLive());
            // Gives the sound and effect of the death time to run while the trace still names this
            // target.
            game.Wait(0.5f);
            BackToLobby();
        }
    }
}

}  // namespace

}  // namespace wm
