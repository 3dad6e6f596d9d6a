#pragma once

#include "config/tables/TableHolder.h"

namespace wm {

/// The experience that completes a player level, and what that pays.
struct LevelUpData {
    int level = 0;
    int exp = 0;
    int rewardId = 0;
    int number = 0;
    WM_COLUMNS(level, exp, rewardId, number)
};

struct LevelUpC : TableHolder<LevelUpData> {
    static const Table<LevelUpData>& mLevel() { return Rows(); }
};

/// A cell of the reward centre: row 0 is the free one, and rows 1 to 4 ask for a video.
struct RewardData {
    int id = 0;
    int type = 0;
    int award = 0;
    int rvAward = 0;
    float resetTimer = 0;  ///< Hours between two claims.
    WM_COLUMNS(id, type, award, rvAward, resetTimer)
};

struct RewardC : TableHolder<RewardData> {
    static const Table<RewardData>& mRewards() { return Rows(); }
};

struct SevenDaySignInData {
    int dayID = 0;
    int rewardId = 0;
    int rewardNumber = 0;
    std::string rewardIcon;
    int reward_2Id = 0;    ///< What doubling adds.
    int reward_2Icon = 0;  ///< The amount of it.
    WM_COLUMNS(dayID, rewardId, rewardNumber, rewardIcon, reward_2Id, reward_2Icon)
};

struct SevenDaySignInRewardC : TableHolder<SevenDaySignInData> {
    static const Table<SevenDaySignInData>& mRewards() { return Rows(); }
};

/// The contents of a gift box; a member that is 0 is left out.
struct GiftData {
    int id = 0;
    int gift_Coin = 0;
    int gift_Dim = 0;
    int gift_Life = 0;
    int gift_Equit = 0;
    std::string icon;
    WM_COLUMNS(id, gift_Coin, gift_Dim, gift_Life, gift_Equit, icon)
};

struct GiftDataC : TableHolder<GiftData> {
    static const Table<GiftData>& mRewards() { return Rows(); }
};

/// A prize of the slot game before a stage. Equipment is lent for that one stage.
struct PreMatchRewardData {
    int id = 0;
    int item = 0;
    std::string name;
    float num = 0;
    int value = 0;  ///< The equipment's worth; 0 for a currency.
    int rate = 0;   ///< Its weight in the draw.
    std::string rare;
    WM_COLUMNS(id, item, name, num, value, rate, rare)
};

struct PreMatchRewardC : TableHolder<PreMatchRewardData> {
    static const Table<PreMatchRewardData>& mRewards() { return Rows(); }
};

/// In the order in which the task list is sorted. The profile stores the names.
enum class TaskState { Completed = 0, Undone = 1, Submit = 2, DotUse = 3 };

/// A daily task. The table holds the rules, and the day's copy the progress.
struct DailyTasksData {
    int id = 0;
    std::string txtInfo;
    int taskRequireType = 0;
    int taskRequireNumber = 0;
    int rewardType = 0;
    int rewardNumber = 0;
    int currentCount = 0;
    TaskState state = TaskState::Undone;
    WM_COLUMNS(id, txtInfo, taskRequireType, taskRequireNumber, rewardType, rewardNumber, currentCount)
};

struct DailyTasksC : TableHolder<DailyTasksData> {
    static const Table<DailyTasksData>& mDailyTask() { return Rows(); }
};

/// Keyed by item id.
struct VIPDailyRewardData {
    int rewardID = 0;
    int rewardNumber = 0;
    std::string iconName;
    WM_COLUMNS(rewardID, rewardNumber, iconName)
};

struct VIPDailyRewardC : TableHolder<VIPDailyRewardData> {
    static const Table<VIPDailyRewardData>& mRewards() { return Rows(); }
};

struct BoxRewardData {
    int id = 0;
    int rewardid = 0;
    std::string name;
    int copper_number = 0;
    int copper_weight = 0;
    int silver_number = 0;
    int silver_weight = 0;
    int gold_number = 0;
    int gold_weight = 0;
    WM_COLUMNS(id, rewardid, name, copper_number, copper_weight, silver_number, silver_weight, gold_number, gold_weight)
};

struct BoxRewardC : TableHolder<BoxRewardData> {
    static const Table<BoxRewardData>& mBoxRewards() { return Rows(); }
    static const Table<BoxRewardData>& mBoxRewardsFromServer();
    /// Each text lists "item-number-weight", separated by commas.
    static void ReadFormFormServer(std::string_view copper, std::string_view silver, std::string_view gold);
};

}  // namespace wm
