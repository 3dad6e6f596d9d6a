/*
 * Follows the number of living particles over game time, for a single burst and for an endless
 * loop. Each test makes a system from template fields, lets the driver run the clock and compares
 * counts at moments chosen well away from births and deaths.
 */
#include "engine/render/effects/ParticleSystem.h"

#include "support/Driver.h"

namespace wm {
namespace {

ParticleSystem& MakeParticles(Driver& game, std::string_view fields) {
    return game.Make(fmt::format("<Node><ParticleSystem {}/></Node>", fields)).Require<ParticleSystem>();
}

TEST(ParticleSystem, ABurstLivesFromItsDelayUntilItsLastParticleEndsAndCanBeReused) {
    Driver game;
    // The burst comes at 0.2 and is cut from 30 to the limit of 20; its particles end at 0.2 + 0.5
    // = 0.7. The checks fall at 0.1, 0.4 and 0.8.
    auto& sparks = MakeParticles(game.Start(""), R"(delay="0.2" burst="30" limit="20" lifetime="0.5")");
    for (int use = 0; use < 2; ++use) {
        game.Wait(0.1f);
        EXPECT_TRUE(sparks.IsAlive());
        EXPECT_EQ(sparks.ParticleCount(), 0);
        game.Wait(0.3f);
        EXPECT_EQ(sparks.ParticleCount(), 20);
        game.Wait(0.4f);
        EXPECT_FALSE(sparks.IsAlive());
        // Switching the object off and on starts the effect anew, delay included, so the second
        // round sees the same counts.
        sparks.SetActive(false);
        sparks.SetActive(true);
    }
}

TEST(ParticleSystem, ALoopKeepsItsRateUntilStoppedAndLeavesTheGamesChanceAlone) {
    Driver game;
    auto& smoke = MakeParticles(game.Start(""), R"(loop="true" prewarm="true" duration="0.3" rate="20" lifetime="2")");
    // A copy of the game's generator. If the particles drew from the shared one, the two would
    // give different numbers at the end.
    Random untouched = GetRandom();
    game.Step();
    // A rate of 20 over a lifetime of 2 keeps 40 alive, and prewarming has them there from the
    // first step.
    EXPECT_NEAR(smoke.ParticleCount(), 40, 2);
    game.Wait(5);
    EXPECT_NEAR(smoke.ParticleCount(), 40, 2);

    smoke.Stop();
    // Stopping ends the births only: the youngest particle still has up to 2 seconds, so some live
    // after 1 and none after 2.1.
    game.Wait(1);
    EXPECT_TRUE(smoke.IsAlive());
    game.Wait(1.1f);
    EXPECT_FALSE(smoke.IsAlive());
    EXPECT_EQ(GetRandom().Next(), untouched.Next());
}

}  // namespace
}  // namespace wm
