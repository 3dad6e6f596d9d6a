#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>

#include <atomic>
#include <csignal>
#include <ctime>

#include "progress/SaveManager.h"
#include "progress/profile/Keys.h"
#include "robustness/Monkey.h"
#include "robustness/Soak.h"

namespace wm {
namespace {

constexpr int kWritesBetweenActs = 40;
constexpr int kMostActs = 60;

/// What the doomed process has got done, in memory that outlives it.
struct Testimony {
    /// The count of games whose write returned last.
    std::atomic<int> games;
    /// Of all other values, while nothing writes them; else 0.
    std::atomic<std::size_t> digest;
};

std::size_t DigestOf(Prefs::Values values) {
    values.erase(std::string(Keys::kRushCount));
    std::string text;
    for (const auto& [key, value] : values) {
        std::visit([&](const auto& held) { text += fmt::format("{}={}\n", key, held); }, value);
    }
    return std::hash<std::string>()(text);
}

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
    for (int actsLeft = random.Int(1, kMostActs);; --actsLeft) {
        if (actsLeft == 0 && !diesYoung) BeKilledIn(random.Int(1, 20'000));
        game.WaitUntil(SaveManager::IsLoaded);
        testimony.digest = DigestOf(GetPrefs().All());
        for (int write = 0; write < kWritesBetweenActs; ++write) {
            Player().SetFast_pvpCount();
            testimony.games = Player().GetFast_pvpCount();
        }
        testimony.digest = 0;
        monkey.Act();
    }
} catch (const std::exception& fault) {
    fmt::print(stderr, "{}\n", fault.what());
    _exit(1);
}

TEST(Kills, LeaveAProfileThatLoadsAndHoldsEveryCompletedWrite) {
    void* memory = mmap(nullptr, sizeof(Testimony), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(memory, MAP_FAILED);
    Testimony& testimony = *new (memory) Testimony{};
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
        ASSERT_TRUE(GetPrefs().SetAsideFile().empty());
        // One more may have been under way.
        const int surplus = GetPrefs().GetInt(Keys::kRushCount) - testimony.games;
        ASSERT_TRUE(surplus == 0 || surplus == 1) << surplus;
        testimony.games += surplus;
        if (testimony.digest != 0) {
            ASSERT_EQ(DigestOf(GetPrefs().All()), testimony.digest);
            ++wholeComparisons;
        }
        game.WaitForState(EGameStateType::LobbyFinish);
        game.Quit();
        game.MoveClock(TimeSpan::FromHours(5));
    }
    fmt::print("{} writes were counted; {} profiles were compared whole\n", testimony.games.load(), wholeComparisons);
    munmap(memory, sizeof(Testimony));
}

}  // namespace
}  // namespace wm
