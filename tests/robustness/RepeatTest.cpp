/*
 * Plays the same thing again and compares the runs. One test expects a seeded run to end the same
 * way twice, one replays recorded touches in two window sizes and compares the score after each
 * frame, and one expects laps of battles to leave object count and heap level. In the first two
 * each run has its own Driver; the laps share one, since what a battle leaves behind is what they
 * measure.
 */
#include <gtest/gtest.h>
#include <malloc.h>

#include "battle/archer/PlayerAuthority.h"
#include "battle/modes/ModelBase.h"
#include "config/stages/StageDataManager.h"
#include "config/tables/RewardTables.h"
#include "config/tables/VersusTables.h"
#include "engine/host/Window.h"
#include "frame/Config.h"
#include "frame/GameDataCenter.h"
#include "frame/GameMain.h"
#include "progress/SaveManager.h"
#include "progress/modes/ModelUnlockManager.h"
#include "robustness/Monkey.h"
#include "robustness/Soak.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace wm {
namespace {

double HeapKilobytes() {
#ifdef __SANITIZE_ADDRESS__
    // AddressSanitizer puts its own allocator in place of malloc, so mallinfo2 would not see these
    // blocks.
    return __sanitizer_get_current_allocated_bytes() / 1024.0;
#else
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks are mapped on their own and appear only in hblkhd, so both counts are needed.
    return (heap.uordblks + heap.hblkhd) / 1024.0;
#endif
}

/// The heap without the driver's record of the log, which it weighs by keeping one like it.
class GameHeap {
public:
    double Kilobytes() const {
        const double withTwoRecords = HeapKilobytes();
        Record third;
        // Taking the same capacity, slack included, makes the copy weigh as much as mRecord.
        third.reserve(mRecord.capacity());
        third.assign(mRecord.begin(), mRecord.end());
        // With 5000 KiB of game and 300 of log, the readings are 5600 and, while the third copy
        // lives, 5900; 5600 - 2 * 300 = 5000.
        return withTwoRecords - 2 * (HeapKilobytes() - withTwoRecords);
    }

private:
    using Record = std::vector<std::pair<LogLevel, std::string>>;

    Record mRecord;
    // Declared after mRecord, so it is built later and destroyed earlier than the list it writes
    // to.
    LogListener mListener{[this](LogLevel level, std::string_view line) { mRecord.emplace_back(level, line); }};
};

TEST(Repeating, OneSeedAndOneScriptGiveOneRun) {
    const auto run = [] {
        Driver game;
        Monkey monkey(game, Soak::Seed());
        monkey.StartAdvanced();
        for (int act = 0; act < Soak::Length(150, 5000); ++act) monkey.Act();
        std::vector<std::string> scene;
        for (Object* root : game.GetWorld().Roots()) {
            root->ForEach([&](const Object& object) {
                const Vec3 place = object.Position();
                // The default format of a float reads back as the same float, so even the smallest
                // drift in a place shows.
                scene.push_back(
                    fmt::format("{} {} {} {} {}", object.Name(), object.IsActive(), place.x, place.y, place.z));
            });
        }
        // The next random number gives away a run that drew more or fewer of them, even if all
        // else agrees.
        return std::tuple(monkey.Diary(), GetPrefs().All(), GetRandom().Next(), scene);
    };
    EXPECT_EQ(run(), run());
}

/// The fingers of every frame.
struct TouchRecorder : Component {
    // A frame without fingers adds an empty entry, which keeps the replay in step.
    void Update() override { frames.emplace_back(GetInput().Touches().begin(), GetInput().Touches().end()); }

    std::vector<std::vector<Touch>> frames;
};

TEST(Repeating, TheSameStrokesScoreTheSameInASmallAndALargeWindow) {
    constexpr int kStage = 1101;
    const ScreenFit small = ScreenFit::Portrait({540, 960}), large = ScreenFit::Portrait({1080, 1920});
    const auto script = [] {
        Driver game;
        Archer archer(game.StartInLobby());
        archer.Enter(kStage);
        // Added once the stage is entered, which is where the replay begins too.
        const auto& recorder = game.GetWorld().CreateObject("Recorder").Add<TouchRecorder>();
        archer.PlayOut();
        return recorder.frames;
    }();

    const auto totalsIn = [&](const ScreenFit& fit) {
        Driver game;
        game.screenSize = fit.screenSize;
        Archer archer(game.StartInLobby());
        archer.Enter(kStage);
        const BattleRecord record = archer.Model().CurAuthority()->PlayerBattleData();
        std::vector<int> totals;
        for (const std::vector<Touch>& touches : script) {
            for (const Touch& touch : touches) {
                // To the nearest place that both windows have a pixel for.
                const Vec2 smallPixel = glm::round(touch.position * Vec2(small.size) / small.screenSize);
                const TouchPhase phase = touch.phase == TouchPhase::Stationary ? TouchPhase::Moved : touch.phase;
                // Both windows get the same small pixel, scaled: with the large one twice the
                // size, 270 becomes 540.
                GetInput().ReportTouch(touch.finger, phase, fit.ToScreen(smallPixel * Vec2(fit.size / small.size)));
            }
            game.Step();
            totals.push_back(record->mCurRingTotal);
        }
        return totals;
    };
    const std::vector<int> totals = totalsIn(small);
    // Two runs that score nothing would also be equal, so the total must be above zero.
    EXPECT_GT(totals.back(), 0);
    EXPECT_EQ(totals, totalsIn(large));
}

TEST(Repeating, BattleAfterBattleLeavesMemoryAndObjectsFlat) {
    using enum ModelType;
    constexpr int kBattlesInALap = 6, kWarmUpLaps = 2;
    constexpr double kNoiseKilobytes = 64;
    // Built before the Driver, so that it hears the log from the driver's start.
    const GameHeap heap;
    Driver game;
    Monkey monkey(game, Soak::Seed());
    Archer archer(game.StartInLobby());
    Player().SetPlayerLevel(LevelUpC::mLevel().Count());
    ModelUnlockManager::SetClassicUnlockState(UnLockType::Round);

    const auto playLap = [&] {
        GameDataCenter& data = *GameDataCenter::Instance();
        const auto play = [&] {
            archer.Enter(data.CurStageData());
            archer.PlayOut();
            monkey.GoHome();
        };
        for (const ModelType mode : {PveNormal, PveLimit, PveHostage, PveZombie}) {
            // The mode is asked for only after a stage is loaded and set, so rows are tried in
            // turn until one gives the mode wanted.
            for (const StageInfo& row : StageC::StageInfoC()) {
                data.CurStageIndex = row.index;
                data.SetCurStageData(StageDataManager::LoadStageData(row.stageID));
                if (data.CurModelType() == mode) break;
            }
            play();
        }
        // One field from each of these two lists, after the four modes above, makes the six
        // battles of a lap.
        for (const auto& fields : {PvpFieldInfoC::mPvpLimitFields(), PvpFieldInfoC::mPvpRoundFields()}) {
            data.SetCurPVPFieldData(*fields.front());
            play();
        }
        // Until the pool has let go of what lies idle.
        game.Wait(3 * Config::Instance()->PrefabLifeTimer());
        return std::pair(game.GetWorld().ObjectCount(), heap.Kilobytes());
    };
    // This runs one lap; the next one, whose figures become the baseline, is the second warm-up
    // lap.
    for (int lap = 1; lap < kWarmUpLaps; ++lap) playLap();
    const auto [objects, kilobytes] = playLap();
    // One lap by default; WINDMARK_SOAK at 100 gives 17, the first count of laps to reach 100
    // battles.
    for (int played = 0; played < Soak::Length(kBattlesInALap, 100); played += kBattlesInALap) {
        const auto [objectsNow, kilobytesNow] = playLap();
        fmt::print("{} battles on: {} objects, {:+.0f} KiB on {:.0f}\n", played + kBattlesInALap, objectsNow,
                   kilobytesNow - kilobytes, kilobytes);
        EXPECT_LE(objectsNow, objects);
        // Each lap is held against the same baseline, so a slow leak adds up until it passes the
        // margin.
        EXPECT_LE(kilobytesNow, kilobytes + kNoiseKilobytes);
    }
}

}  // namespace
}  // namespace wm
