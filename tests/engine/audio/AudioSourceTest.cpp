/*
 * Checks playback, distance fading and decoding on one real clip, whose length serves as the
 * yardstick. Playing is timed by the game's steps, so no sound device is needed.
 */
#include "engine/audio/AudioSource.h"

#include <gmock/gmock.h>

#include "engine/audio/AudioClip.h"
#include "support/Driver.h"

namespace wm {
namespace {

class AudioSourceTest : public testing::Test {
protected:
    Driver game;
    AudioSource& source =
        game.Start("").Make(R"(<AudioSource clip="Audio/pkaudio_seClapBig"/>)").Require<AudioSource>();
    const float length = source.Clip()->length;
};

TEST_F(AudioSourceTest, PlaysForItsLengthInRealTimeWithoutADevice) {
    std::vector<std::string> started;
    Shared<AudioMixer>().Started.Subscribe(&source,
                                           [&](const AudioSource& sound) { started.push_back(sound.Clip()->name); });
    // Sounds run in real time, so a stopped world must not hold them up.
    game.GetWorld().SetTimeScale(0);
    for (const float pitch : {1.f, 2.f}) {
        source.Pitch = pitch;
        source.Play();
        // Pitch 2 halves the playing time. The two waits look 0.05 seconds before and after the
        // expected end.
        game.Wait(length / pitch - 0.05f);
        EXPECT_TRUE(source.IsPlaying());
        game.Wait(0.1f);
        EXPECT_FALSE(source.IsPlaying());
    }

    source.Loop = true;
    source.Play();
    game.Wait(length * 2);
    EXPECT_TRUE(source.IsPlaying());
    source.SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    // Three calls of Play give three entries: a loop that begins again does not count as a new
    // start.
    EXPECT_EQ(started, std::vector<std::string>(3, "Audio/pkaudio_seClapBig"));
}

TEST_F(AudioSourceTest, FadesWithDistanceOnlyFromAListener) {
    source.Volume = 0.8f;
    source.MaxDistance = 31;
    source.GetObject().SetPosition({0, 0, 16});
    EXPECT_FLOAT_EQ(source.Gain(), 0.8f);
    Object& ear = game.Make("<AudioListener/>");
    // At distance 16 the factor is (31 - 16) / (31 - 1) = 0.5, which fits a straight fall from
    // distance 1 to MaxDistance.
    EXPECT_FLOAT_EQ(source.Gain(), 0.4f);
    ear.SetPosition({0, 0, -50});
    EXPECT_FLOAT_EQ(source.Gain(), 0);
}

TEST_F(AudioSourceTest, DecodesTheWholeClipAgainAfterARewindAndRefusesOtherBytes) {
    ClipDecoder decoder(*source.Clip());
    std::vector<std::int16_t> room(4096);
    for (int round = 0; round < 2; ++round, decoder.Rewind()) {
        // The count covers the samples of all channels, so dividing by channels and rate gives
        // seconds. The second round shows that Rewind leads back to the very beginning.
        float samples = 0;
        while (const std::size_t count = decoder.Read(room).size()) samples += count;
        EXPECT_NEAR(samples / decoder.Channels() / decoder.SampleRate(), length, 1e-4f);
    }
    EXPECT_THROW(AudioClip("Broken", source.Clip()->ogg.substr(0, 100)), std::runtime_error);
    EXPECT_THROW(source.SetClip("Audio/nothing"), std::runtime_error);
}

}  // namespace
}  // namespace wm
