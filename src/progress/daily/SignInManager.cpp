/*
 * Works out from stored dates which daily rewards are still open and whether the sign-in panel
 * should push itself forward. forcePop stamps each check that passes the level test, so a second
 * call on the same day answers false. The reward centre's tests only read, apart from the free
 * coins' first call.
 */
#include "progress/daily/SignInManager.h"

#include "config/tables/ConstConfig.h"
#include "config/tables/RewardTables.h"
#include "progress/SaveManager.h"
#include "progress/daily/ForcedPopupManager.h"
#include "progress/profile/Stored.h"

namespace wm {

bool SignInManager::forcePop() {
    if (Player().PlayerLevel < ConstConfig::mData().dailyLevel) return false;
    const auto lastCheck = Stored::Date(GameFirstTodayKey);
    Stored::SetDate(GameFirstTodayKey, Now());
    // Without an earlier check there is no day to compare, so the panel comes up only if a sign-in
    // can be taken.
    return lastCheck ? Stored::IsNewDaySince(lastCheck) : !isSignInToday();
}

bool SignInManager::isSignInToday() {
    return !RewardCenterManager::canSevenDaySignIn() && !RewardCenterManager::canDailySignIn();
}

bool RewardCenterManager::haveReward() {
    // The free coins are asked first, so their date gets set even when a sign-in would make the
    // answer true.
    return haveFreeCoin() || canSevenDaySignIn() || canDailySignIn();
}

bool RewardCenterManager::haveFreeCoin() {
    if (Profile().Reward_Free_LastDate) return PopupFreeCoinManager::HaveFreeCoin();
    Profile().SetRewardFreeTime(Now() - TimeSpan::FromDays(1));
    return false;
}

bool RewardCenterManager::canSevenDaySignIn() {
    const bool hasDaysLeft =
        Stored::Count(SignInManager::kSevenDayIndexKey) < SevenDaySignInRewardC::mRewards().Count();
    return hasDaysLeft && Stored::IsNewDaySince(Stored::Date(SignInManager::kSevenDayDateKey));
}

bool RewardCenterManager::canDailySignIn() {
    return Stored::IsNewDaySince(Stored::Date(SignInManager::kDailyDateKey));
}

}  // namespace wm
