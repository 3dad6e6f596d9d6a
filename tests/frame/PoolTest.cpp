/*
 * Checks the services behind the panels while the lobby runs: loader, instance pool, task queue
 * and sound. Most of them work over several frames, so a test makes its requests, steps the game a
 * known number of frames and compares what has arrived by then. Pooled instances come through a
 * callback, at once if one lies idle and otherwise later, and go back by hand. Those left idle for
 * long are destroyed, so a test that outlives them holds handles instead of references.
 */
#include <gmock/gmock.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "frame/GameMain.h"
#include "frame/MainTaskProcessor.h"
#include "frame/audio/AudioManager.h"
#include "frame/pool/PoolManager.h"
#include "progress/SaveManager.h"
#include "support/Driver.h"

namespace wm {
namespace {

using testing::ElementsAre;

constexpr std::string_view kItem = "pkUICoinFly";

class Frame : public testing::Test {
protected:
    Frame() { game.StartInLobby().Wait(1); }

    void Request(Delivery call) { PoolManager::Instance()->GetPrefab(kItem, nullptr, PrefabType::UI, std::move(call)); }
    // Blocks until the instance is there, so the callback can safely write to the local variable.
    // The caller then holds the instance until it gives it back.
    Object& Take() {
        Object* taken = nullptr;
        Request([&](Object& instance) { taken = &instance; });
        game.WaitUntil([&] { return taken; });
        return *taken;
    }

    static std::vector<std::string> Playing(std::string_view part) {
        std::vector<std::string> names;
        for (const AudioSource* source : Shared<AudioMixer>().Playing()) {
            // The mixer's list may have empty entries and sources that have stopped; both are
            // passed over before the clip's name is read.
            if (source && source->IsPlaying() && source->Clip()->name.find(part) != std::string::npos)
                names.push_back(source->Clip()->name);
        }
        return names;
    }

    Driver game;
};

TEST_F(Frame, TheLoaderServesFiveAFrameAndPanelsFirst) {
    std::string order;
    const auto load = [&](std::string path, char mark, AssetLevel level) {
        ResourceManager::Instance()->AddLoad(
            std::move(path), [&order, mark](Object&) { order += mark; }, level);
    };
    const std::string item = PrefabPath(PrefabType::UI, kItem);
    load(item, '!', AssetLevel::Other);
    load(item, 'o', AssetLevel::Other);
    load("Prefabs/UI/nothing", '?', AssetLevel::UI);
    for (int i = 0; i < 6; ++i) load(item, 'u', AssetLevel::UI);
    // The error is only logged when the queue reaches the missing file in the first step, so
    // announcing it here is early enough.
    game.ExpectError("ResourcesLoad Error, assetName:Prefabs/UI/nothing");

    // The first request is served at once, before any step. Of the eight left, panels go first:
    // the missing one takes a place without leaving a mark, so four `u` complete the first five.
    // The next frame brings the last two and then `o`, though that was asked for before them.
    for (const char* expected : {"!", "!uuuu", "!uuuuuuo"}) {
        EXPECT_EQ(order, expected);
        game.Step();
    }
}

TEST_F(Frame, ThePoolNeverGivesOneInstanceToTwoUsers) {
    Object& first = Take();
    PoolManager::Instance()->RetrunPrefab(&first);
    // Returned twice, the instance must lie idle only once; otherwise `outer` and `nested` below
    // would both receive it.
    PoolManager::Instance()->RetrunPrefab(&first);

    Object *outer = nullptr, *nested = nullptr;
    Request([&](Object& instance) {
        outer = &instance;
        // Asks again from inside the delivery. By then the outer instance must already count as
        // taken, so this request has to wait for a new one.
        Request([&](Object& other) { nested = &other; });
    });
    EXPECT_EQ(outer, &first) << "an idle instance comes at once";
    game.Step(2);
    EXPECT_TRUE(nested && nested != outer);
}

TEST_F(Frame, PreCreationReportsOnceWhenAllAreReady) {
    int reports = 0;
    PoolManager::Instance()->PretreatmentPrefab(kItem, PrefabType::UI, 3, [&] { ++reports; });
    EXPECT_EQ(reports, 0);
    game.Step(3);
    EXPECT_EQ(reports, 1);
    // Three are idle by now, so the report comes within the call, without a frame in between.
    PoolManager::Instance()->PretreatmentPrefab(kItem, PrefabType::UI, 3, [&] { ++reports; });
    EXPECT_EQ(reports, 2);
}

TEST_F(Frame, OnlyInstancesThatIdledTheirLifeTimeAreCleared) {
    const Handle<Object> used = Take(), idle = Take();
    PoolManager::Instance()->RetrunPrefab(idle);
    game.Wait(14);
    // After 14 seconds the idle instance is still too young, even for a clearing asked for by
    // hand. The 25 seconds after that are enough for it to go by itself, while the one never
    // returned stays.
    GameMain::Instance()->ClearMemory();
    game.Step();
    EXPECT_TRUE(idle);
    game.Wait(25);
    EXPECT_FALSE(idle);
    EXPECT_TRUE(used);
}

TEST_F(Frame, TasksRunOnceAFrameEvenWhenOneThrows) {
    GameMain::Instance()->GetObject().Add<MainTaskProcessor>();
    int repeats = 0, nested = 0;
    game.ExpectError("bad task");
    MainTaskProcessor::AppendOneAction({[] { throw std::runtime_error("bad task"); }, 0, 1});
    MainTaskProcessor::AppendOneAction({[&] { ++repeats; }, 1, 3});
    // The inner action is added while the queue is running and still gets its turn in the same
    // frame, so one step is enough for both.
    MainTaskProcessor::AppendOneAction({[&] { MainTaskProcessor::AppendOneAction({[&] { ++nested; }, 0, 1}); }, 0, 1});
    game.Step();
    EXPECT_EQ(nested, 1);
    game.Wait(1.5f);
    EXPECT_EQ(repeats, 1);
    game.Wait(5);
    // The action waits one second before each run and has three runs in all. It ran once within
    // 1.5 seconds; by 6.5 it has stopped at 3.
    EXPECT_EQ(repeats, 3);
}

TEST_F(Frame, OnlyTheLatestTunePlays) {
    // All three are asked for before any has loaded. Those that finish loading late must not start
    // over the last one chosen.
    for (const char* tune : {"pkForest", "pkCanyon", "pkPeaks"}) AudioManager::Instance()->PlayBGAudio(tune);
    game.Step(3);
    EXPECT_THAT(Playing("_bgm"), ElementsAre("Audio/pkPeaks_bgm"));
}

TEST_F(Frame, AScoreChoosesItsSoundsUnlessSoundIsOff) {
    AudioManager& audio = *AudioManager::Instance();
    const auto soundsOf = [&](int score) {
        // Lets the sounds of the score before die away, or their names would mix with this one's.
        game.Wait(8);
        audio.PlayHitAudio(score);
        audio.PlayRingAudio(score);
        game.Step(2);
        std::string names;
        // Asking for hits before voices fixes the order of the result, whatever order the mixer
        // keeps.
        for (const char* kind : {"_seHit", "_vo"}) {
            for (const std::string& name : Playing(kind)) names += name.substr(name.find('_'));
        }
        return names;
    };
    // Hits grow louder in name with the score, and voices name the points up to 15, then praise. A
    // score of -1 has a hit but no voice, and 0 has neither.
    const std::pair<int, const char*> cases[] = {{-1, "_seHit03"},           {0, ""},
                                                 {3, "_seHit01_vo3Point"},   {9, "_seHit02_vo9Point"},
                                                 {15, "_seHit03_vo15Point"}, {16, "_seHit03_voGreat"},
                                                 {26, "_seHit03_voPerfect"}};
    for (const auto& [score, sounds] : cases) EXPECT_EQ(soundsOf(score), sounds) << score;
    Profile().SetSetting_Sound(false);
    EXPECT_EQ(soundsOf(10), "");
}

TEST_F(Frame, EverySoundHasItsTemplate) {
    // The last sound of the enum is the bound, so one added behind it is not checked until the
    // bound moves along.
    for (int i = 0; i <= static_cast<int>(AudioEnum::pkaudio_seSpinFinish); ++i) {
        EXPECT_TRUE(PoolManager::HasPrefab(TemplateOf(static_cast<AudioEnum>(i)), PrefabType::Sound)) << i;
    }
}

}  // namespace
}  // namespace wm
