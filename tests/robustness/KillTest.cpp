/*
 * Kills the game at arbitrary moments and checks that the profile still loads and has lost no
 * finished write. A forked child plays and notes its progress in shared memory, which survives it;
 * the parent waits for its death and compares the notes with the file. The first test kills by
 * timer at random times. The second counts the store's writes during one change, then repeats the
 * change and kills it before each of them in turn, expecting the whole change or nothing.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/wait.h>

#include <atomic>
#include <csignal>
#include <ctime>

#include "progress/SaveManager.h"
#include "progress/daily/TasksManager.h"
#include "progress/modes/ModelUnlockManager.h"
#include "progress/profile/Keys.h"
#include "robustness/Monkey.h"
#include "robustness/Soak.h"
#include "support/Archer.h"
#include "support/RewardsFixture.h"

namespace wm {
namespace {

// During these writes the other values stand still, so a kill among them allows the whole profile
// to be compared.
constexpr int kWritesBetweenActs = 40;
constexpr int kMostActs = 60;

/// What the doomed process has got done, in memory that outlives it.
struct Testimony {
    /// The count of games whose write returned last.
    std::atomic<int> games;
    /// Of all other values, while nothing writes them; else 0.
    std::atomic<std::size_t> digest;
};

// Equal values give an equal digest as long as they come in the same order. std::hash promises the
// same result only within one run of a program; parent and child share it because the child is a
// fork.
std::size_t DigestOf(const Prefs::Values& values) {
    std::string text;
    for (const auto& [key, value] : values) {
        std::visit([&](const auto& held) { text += fmt::format("{}={}\n", key, held); }, value);
    }
    return std::hash<std::string>()(text);
}

// Takes a copy because it removes the one count that keeps changing while the digest is valid.
std::size_t DigestBesidesGames(Prefs::Values values) {
    values.erase(std::string(Keys::kRushCount));
    return DigestOf(values);
}

// SIGKILL cannot be caught, so nothing is flushed or closed. The time must be above zero, which
// would disarm the timer, and below a second, the limit of tv_nsec. A fork does not inherit
// timers, so the child itself has to call this.
void BeKilledIn(long microseconds) {
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    timer_t timer;
    const itimerspec when{.it_value = {.tv_nsec = microseconds * 1000}};
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) || timer_settime(timer, 0, &when, nullptr)) _exit(1);
}

/// One life in four ends while the game is starting.
[[noreturn]] void PlayUntilKilled(Driver& game, std::uint64_t seed, Testimony& testimony) try {
    Random random(seed);
    const bool diesYoung = random.Int(0, 4) == 0;
    if (diesYoung) BeKilledIn(random.Int(1, 30'000));
    testimony.digest = 0;
    Monkey monkey(game, seed);
    game.Start();
    // Has no end condition: at 0 the timer is set and play goes on until it strikes. With 3 acts
    // to go, three full rounds pass and the kill falls in the fourth or later. A life that dies
    // young already has its timer.
    for (int actsLeft = random.Int(1, kMostActs);; --actsLeft) {
        if (actsLeft == 0 && !diesYoung) BeKilledIn(random.Int(1, 20'000));
        game.WaitUntil(SaveManager::IsLoaded);
        testimony.digest = DigestBesidesGames(GetPrefs().All());
        for (int write = 0; write < kWritesBetweenActs; ++write) {
            Player().SetFast_pvpCount();
            // Noted after the write has returned, so the file can be ahead of the note by one but
            // never behind it.
            testimony.games = Player().GetFast_pvpCount();
        }
        // An act may write anything, so from here on a kill must not lead to a comparison of the
        // whole profile.
        testimony.digest = 0;
        monkey.Act();
    }
} catch (const std::exception& fault) {
    fmt::print(stderr, "{}\n", fault.what());
    // Leaves at once, without returning into the parent's test. The parent sees an ordinary exit
    // instead of SIGKILL and fails.
    _exit(1);
}

TEST(Kills, LeaveAProfileThatLoadsAndHoldsEveryCompletedWrite) {
    // Shared, not private: a private mapping would be copied on the child's first write, and the
    // parent would see zeros.
    void* memory = mmap(nullptr, sizeof(Testimony), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(memory, MAP_FAILED);
    Testimony& testimony = *new (memory) Testimony{};
    // Created before the fork but started separately in child and parent, so no open database
    // crosses a fork; the parent quits before the next round.
    Driver game;
    game.settings.Set("skip-tutorial", "true");
    int wholeComparisons = 0;

    for (int kill = 0; kill < Soak::Length(6, 200); ++kill) {
        SCOPED_TRACE(kill);
        const pid_t player = fork();
        if (player == 0) PlayUntilKilled(game, Soak::Seed() + kill, testimony);
        int status = 0;
        ASSERT_EQ(waitpid(player, &status, 0), player);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "it died of something else: " << status;

        game.Start();
        // A damaged profile would be set aside and replaced by a new one, which loads well too. No
        // such file may exist.
        ASSERT_TRUE(GetPrefs().SetAsideFile().empty());
        // One more may have been under way.
        const int surplus = GetPrefs().GetInt(Keys::kRushCount) - testimony.games;
        ASSERT_TRUE(surplus == 0 || surplus == 1) << surplus;
        // Adopts a write that finished without being noted: with 119 noted and 120 stored, the
        // next life starts from 120. Otherwise the difference could grow from kill to kill.
        testimony.games += surplus;
        if (testimony.digest != 0) {
            ASSERT_EQ(DigestBesidesGames(GetPrefs().All()), testimony.digest);
            ++wholeComparisons;
        }
        game.WaitForState(EGameStateType::LobbyFinish);
        game.Quit();
        // Five hours a round carry the game over midnight now and then, so changes of day are
        // tested as well.
        game.MoveClock(TimeSpan::FromHours(5));
    }
    fmt::print("{} writes were counted; {} profiles were compared whole\n", testimony.games.load(), wholeComparisons);
    munmap(memory, sizeof(Testimony));
}

/// Ends the process just before its n-th write to the profile after `Arm`. The writes are those of the store's own
/// system calls, so that a kill can fall between any two of them, within a step of the store's as well.
namespace Doom {

// The store's own calls, to which the replacements pass everything on.
sqlite3_syscall_ptr gWrite = nullptr, gPwrite = nullptr;
int gCount = 0, gDoomed = 0;
bool gArmed = false;

void Count() {
    // Counts before the write is passed on: doomed at 3, the process completes two writes and dies
    // without the third. The count is at least 1 when compared, so 0 never matches.
    if (gArmed && ++gCount == gDoomed) std::raise(SIGKILL);
}
ssize_t Write(int file, const void* data, size_t size) {
    Count();
    return reinterpret_cast<ssize_t (*)(int, const void*, size_t)>(gWrite)(file, data, size);
}
ssize_t Pwrite(int file, const void* data, size_t size, off_t offset) {
    Count();
    return reinterpret_cast<ssize_t (*)(int, const void*, size_t, off_t)>(gPwrite)(file, data, size, offset);
}

/// Zero dooms nothing.
void Arm(int doomed) {
    sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
    // Fetched just once: after the replacement below, the same query would give Write itself, and
    // the call would never end.
    if (!gWrite) gWrite = files->xGetSystemCall(files, "write");
    if (!gPwrite) gPwrite = files->xGetSystemCall(files, "pwrite64");
    files->xSetSystemCall(files, "write", reinterpret_cast<sqlite3_syscall_ptr>(&Write));
    files->xSetSystemCall(files, "pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(&Pwrite));
    gCount = 0;
    gDoomed = doomed;
    gArmed = true;
}

int Disarm() {
    gArmed = false;
    return gCount;
}

}  // namespace Doom

/// What the process that makes the change saw, in memory that outlives it.
struct ChangeTestimony {
    // Digests of the profile around the change. A killed run stores its own before, while after
    // and writes keep the values of the last run that finished.
    std::atomic<std::size_t> before, after;
    std::atomic<int> writes;
};

class KillsInAChange;

/// The taps that lead up to a change, and the one that makes it.
struct Change {
    const char* name;
    // Writes made by prepare are not counted and cannot be doomed; the ones under test belong to
    // make.
    std::function<void(KillsInAChange&)> prepare, make;
};

// Found by GoogleTest through the argument's type, so a failure names the change instead of
// printing its bytes.
void PrintTo(const Change& change, std::ostream* out) {
    *out << change.name;
}

// Runs one change many times from the same prepared profile. The using lines make protected
// helpers of the fixture public, because the functions in kChanges are not members and get the
// fixture as an argument.
class KillsInAChange : public RewardsFixture, public testing::WithParamInterface<Change> {
public:
    using RewardsFixture::CoinOffer;
    using RewardsFixture::game;
    using RewardsFixture::OpenWheel;
    using RewardsFixture::Pack;
    using RewardsFixture::Product;
    using RewardsFixture::Tap;
    using RewardsFixture::Task;

protected:
    void SetUp() override {
        mTestimony = static_cast<ChangeTestimony*>(
            mmap(nullptr, sizeof(ChangeTestimony), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
        ASSERT_NE(mTestimony, MAP_FAILED);
        new (mTestimony) ChangeTestimony{};

        // Enough to pay for anything, and a task that can be claimed.
        game.StartInLobby();
        Profile().SetPlayerMoney(50'000, true);
        Profile().SetPlayerDiamond(5'000, true);
        TasksManager::Instance().AlterTasks(TaskKind::WheelSpin);
        Player().SetPlayerLevel(20);
        ModelUnlockManager::SetClassicUnlockState(UnLockType::Rush);
        game.Quit();
        // Copied after the game has quit, so that no open connection is still writing to the file.
        std::filesystem::copy_file(ProfileFile(), mPrepared);
    }
    void TearDown() override { munmap(mTestimony, sizeof(ChangeTestimony)); }

    std::filesystem::path ProfileFile() const { return game.DataFolder() / "profile.db"; }

    /// Makes the change on a copy of the prepared profile, dying at that write; gives whether it was killed.
    bool MakeChange(int doomed) {
        // The log of a killed run must go too, or SQLite could apply it to the fresh copy.
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(ProfileFile().string() + suffix);
        std::filesystem::copy_file(mPrepared, ProfileFile());
        const pid_t maker = fork();
        if (maker == 0) {
            try {
                game.StartInLobby().Wait(1);
                GetParam().prepare(*this);
                // Without saving there would be no writes to die at, and the test would pass for
                // the wrong reason.
                if (!GetPrefs().IsSaving()) _exit(2);
                mTestimony->before = DigestOf(GetPrefs().All());
                // Armed after the preparation, so that write 1 is the first one of the change
                // itself.
                Doom::Arm(doomed);
                GetParam().make(*this);
                mTestimony->writes = Doom::Disarm();
                mTestimony->after = DigestOf(GetPrefs().All());
                // Ends without closing the store or running the rest of the test in the child.
                // What the parent finds in the file was written by the change alone.
                _exit(0);
            } catch (const std::exception& fault) {
                fmt::print(stderr, "{}\n", fault.what());
                _exit(1);
            }
        }
        int status = 0;
        EXPECT_EQ(waitpid(maker, &status, 0), maker);
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return true;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "it died of something else: " << status;
        return false;
    }

    // Opens the file anew, which also lets SQLite recover from whatever the kill left behind.
    std::size_t Stored() const { return DigestOf(Prefs(ProfileFile()).All()); }

    ChangeTestimony* mTestimony = nullptr;
    const std::filesystem::path mPrepared = game.DataFolder() / "prepared.db";
};

TEST_P(KillsInAChange, LeaveAllOfItOrNone) {
    // A run without a kill comes first: it gives both digests and the number of writes, which is
    // the number of places to die at.
    ASSERT_FALSE(MakeChange(0));
    // Kept in locals because the runs below write to the same shared memory.
    const std::size_t before = mTestimony->before, after = mTestimony->after;
    const int writes = mTestimony->writes;
    ASSERT_NE(before, after) << "the change changed nothing";
    ASSERT_EQ(Stored(), after);

    for (int doomed = 1; doomed <= writes; ++doomed) {
        SCOPED_TRACE(fmt::format("killed at write {} of {}", doomed, writes));
        // Each run must die. One that survives made fewer writes than the first run, and the
        // numbers would no longer fit.
        ASSERT_TRUE(MakeChange(doomed));
        ASSERT_EQ(mTestimony->before, before) << "the run went otherwise";
        const std::size_t stored = Stored();
        EXPECT_TRUE(stored == before || stored == after);
    }
}

constexpr std::string_view kPlay = "pkUIPVEShowMissionDataPanel/BtnPlay";

// Stops at the result screen; the tap on Btn_Next that settles the stage is the change under test.
void PlayTheFirstStage(KillsInAChange& lobby) {
    Driver& game = lobby.game;
    lobby.Tap("Classic", 1);
    game.Tap(kPlay);
    game.WaitForState(EGameStateType::Gameing);
    Archer(game).PlayOut();
    game.WaitForState(EGameStateType::BattleResourceClear);
    game.Wait(5);
}

/// Into the first field of the rush mode, where it leaves the match to run out.
void EnterARushMatch(KillsInAChange& lobby) {
    Driver& game = lobby.game;
    lobby.Tap("Rush", 1);
    constexpr std::string_view kCard = "Content/0/ImgBG";
    game.WaitUntil([&] { return game.CanTap(kCard); });
    game.Wait(0.5f);
    // The place is noted before the first tap, so the second does not depend on the card still
    // being found.
    const Vec2 card = game.CenterOf(kCard);
    game.TapAt(card);
    game.TapAt(card);
    game.WaitForState(EGameStateType::Gameing);
}

// Each entry leads up to the last tap in prepare and leaves that tap to make. The match at the end
// is the exception: nothing is tapped, and make waits for it to be settled.
const Change kChanges[] = {
    {"BuyingEquipment", [](KillsInAChange& lobby) { lobby.Tap("BtnEquipment"); },
     [](KillsInAChange& lobby) { lobby.Tap("Btn_Buy"); }},
    {"BuyingAPack", [](KillsInAChange& lobby) { lobby.Tap("BtnGift", 1); },
     [](KillsInAChange& lobby) { lobby.game.Tap(lobby.Pack("Scout's Pack").At("mBuyButton")); }},
    {"BuyingShopGoods", [](KillsInAChange& lobby) { lobby.Tap("BtnAddHP", 1); },
     [](KillsInAChange& lobby) { lobby.game.Tap(lobby.Product("Endless Lives").At("ImgBG")); }},
    {"ClaimingAReward",
     [](KillsInAChange& lobby) {
         lobby.Tap("BtnReward");
         lobby.Tap("coinButton");
     },
     [](KillsInAChange& lobby) { lobby.game.Tap(lobby.CoinOffer(0)); }},
    {"ClaimingATask", [](KillsInAChange& lobby) { lobby.Tap("uiTaskImg", 1); },
     [](KillsInAChange& lobby) { lobby.game.Tap(lobby.Task("Spin a luck wheel").At("mClickButton")); }},
    {"SigningIn", [](KillsInAChange& lobby) { lobby.Tap("BtnSignIn"); },
     [](KillsInAChange& lobby) { lobby.game.Tap("Views/SignInPanel/signInButton"); }},
    {"SpinningAWheel", [](KillsInAChange& lobby) { lobby.OpenWheel(2); },
     [](KillsInAChange& lobby) { lobby.game.Tap("BtnPlay"); }},
    {"SettlingAStage", PlayTheFirstStage, [](KillsInAChange& lobby) { lobby.game.Tap("Btn_Next"); }},
    {"SettlingAMatch", EnterARushMatch,
     [](KillsInAChange& lobby) {
         // Waits for the first counted match of field 3001. The closing bar keeps a count such as
         // 10 from matching.
         lobby.game.WaitUntil([] { return GetPrefs().GetString("PvpLimitStorage3001").starts_with("3001|1|"); }, 300);
     }},
};

// Uses the change's name as the test's name, so names must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Each, KillsInAChange, testing::ValuesIn(kChanges),
                         [](const testing::TestParamInfo<Change>& change) { return change.param.name; });

}  // namespace
}  // namespace wm
