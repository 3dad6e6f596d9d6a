/*
 * Checks what is due on a given day: tasks, popups, the reward centre's dot, the free wheel and
 * the rating prompt. A test changes the profile, moves the clock with PassDays or MoveClock, and
 * asks the managers again. Restart comes before a check where the answer has to survive in the
 * stored profile.
 */
#include "config/tables/ConstConfig.h"
#include "config/tables/ExConfig.h"
#include "progress/daily/ForcedPopupManager.h"
#include "progress/daily/RateUsManager.h"
#include "progress/daily/SignInManager.h"
#include "progress/daily/TasksManager.h"
#include "support/ProfileFixture.h"

namespace wm {
namespace {

using Daily = ProfileFixture;

// The kind must have a task in the list, since the result of the search is dereferenced without a
// check.
DailyTasksData& Task(TaskKind kind) {
    return **std::ranges::find(DailyTaskSaveData::Instance().list_Task, static_cast<int>(kind),
                               &DailyTasksData::taskRequireType);
}

TEST_F(Daily, ATaskIsCompletedClaimedOnceAndBeginsAnewTheNextDay) {
    const int needed = Task(TaskKind::Stage).taskRequireNumber;
    // Reports one stage more than needed: with a need of 3 it reports four, and the count must
    // stop at 3.
    for (int stage = 0; stage <= needed; ++stage) TasksManager::Instance().AlterTasks(TaskKind::Stage);
    DailyTasksData& first = *DailyTaskSaveData::Instance().list_Task.front();
    EXPECT_EQ(&first, &Task(TaskKind::Stage));
    EXPECT_EQ(first.state, TaskState::Completed);
    EXPECT_EQ(first.currentCount, needed);

    first.state = TaskState::Submit;
    TasksManager::Instance().GetTasks(first);
    Restart();
    TasksManager::Instance().AlterTasks(TaskKind::Stage);
    EXPECT_EQ(Task(TaskKind::Stage).state, TaskState::Submit);

    // The first report of a new day both clears the submitted task and counts, so the stored count
    // is 1 and not 0.
    PassDays(1);
    TasksManager::Instance().AlterTasks(TaskKind::Stage);
    EXPECT_EQ(GetPrefs().GetString("Task2"), "1\tUndone");
}

TEST_F(Daily, AVersusTaskWaitsForItsMode) {
    Player().SetPlayerLevel(ExConfig::mData().unlockRound);
    for (TaskKind kind : {TaskKind::RoundMatch, TaskKind::RushMatch}) {
        EXPECT_EQ(Task(kind).state, TaskState::DotUse);
        TasksManager::Instance().TasksStateDetection(Task(kind));
    }
    EXPECT_EQ(Task(TaskKind::RoundMatch).state, TaskState::Undone);
    EXPECT_EQ(Task(TaskKind::RushMatch).state, TaskState::DotUse);
}

TEST_F(Daily, EachPopupIsOfferedOnceADay) {
    // Asking has an effect: a true answer uses up that popup's offer for the day, so asking twice
    // in a row gives different answers.
    const auto due = [] {
        return std::tuple(SignInManager::forcePop(), PopupFreeCoinManager::CheckPopup(),
                          LuckWheelPopupManager::CheckPopup());
    };
    game.host.reachable = false;
    game.settings.Set("account-url", "http://127.0.0.1:1");
    Restart();
    EXPECT_EQ(due(), std::tuple(false, false, false)) << "a low level, the run's first pass, no network";

    game.host.reachable = true;
    Player().SetPlayerLevel(ConstConfig::mData().dailyLevel);
    GameDataCenter::Instance()->IsPopupToModelChoosePanel = true;
    EXPECT_EQ(due(), std::tuple(true, true, true));
    EXPECT_EQ(due(), std::tuple(false, false, false));
    PassDays(1);
    EXPECT_EQ(due(), std::tuple(true, true, true));
    // The clock now stands before the last offer. That date differs from the stored one too, yet
    // it must not pass for a new day.
    PassDays(-1);
    EXPECT_FALSE(SignInManager::forcePop());
}

TEST_F(Daily, TheRewardCentresDotGoesOutWhenNothingIsLeft) {
    Profile().SetRewardFreeTime(Now());
    Profile().SetRewardADIndex(4);
    GetPrefs().SetString("DailySignInLastDate", Now().ToString());
    EXPECT_TRUE(RewardCenterManager::haveReward());
    // The free reward, the ads and today's sign-in are used up already, so the unfinished
    // seven-day round alone kept the dot lit.
    GetPrefs().SetInt("SevenDaySignInCurrentIndex", 7);
    EXPECT_FALSE(RewardCenterManager::haveReward());
    game.MoveClock(TimeSpan::FromHours(RewardC::mRewards()[0].resetTimer));
    EXPECT_TRUE(RewardCenterManager::haveReward());

    PassDays(1);
    Restart();
    EXPECT_EQ(Profile().Reward_AD_Index, 1);
}

TEST_F(Daily, TheFreeWheelCoolsDown) {
    EXPECT_EQ(LuckWheelPopupManager::CheckShowRedDot(), 0);
    Profile().SaveFreeWheelTimeCount(Now());
    game.MoveClock(TimeSpan::FromSeconds(30));
    // The answer is in seconds while the table holds minutes: a cooldown of 5 would leave 5 * 60 -
    // 30 = 270.
    EXPECT_EQ(LuckWheelPopupManager::CheckShowRedDot(), ExConfig::mData().freeTurnPlateCd * 60 - 30);
    PassDays(1);
    EXPECT_EQ(LuckWheelPopupManager::CheckShowRedDot(), 0);
}

TEST_F(Daily, ARatingIsAskedForAtTheSetGameOfADayUntilThePlayerAgrees) {
    const int games = ExConfig::mData().evaluateStageSum;
    const auto promptsOnANewDay = [&] {
        PassDays(1);
        Restart();
        std::vector<int> prompts;
        // Goes two games past the set one, so that a repeated or late prompt would show up in the
        // list.
        for (int played = 1; played <= games + 2; ++played) {
            Profile().SetPlayerPlayStateCount();
            RateUsManager::AddTodayGameCount();
            if (RateUsManager::TakePrompt()) prompts.push_back(played);
        }
        return prompts;
    };
    EXPECT_EQ(promptsOnANewDay(), std::vector{games});
    EXPECT_EQ(promptsOnANewDay(), std::vector{games});
    Profile().SetIsRateUs();
    EXPECT_EQ(promptsOnANewDay(), std::vector<int>{});
}

}  // namespace
}  // namespace wm
