/*
 * Decides which panels are due when the mode page asks, and opens them one at a time. ForcedPopup
 * runs the three rules in the order in which the panels shall appear and fills a shared queue.
 * ForceNext opens the panel at the front, and its call from each closing panel carries the chain
 * on until the queue is empty.
 */
#include "progress/daily/ForcedPopupManager.h"

#include <queue>

#include "config/tables/ExConfig.h"
#include "config/tables/RewardTables.h"
#include "frame/GameDataCenter.h"
#include "net/NetworkHelper.h"
#include "progress/Outlets.h"
#include "progress/SaveManager.h"
#include "progress/daily/SignInManager.h"
#include "progress/profile/Stored.h"

namespace wm {
namespace {

using ForcedPopupManager::PopupQueue;

struct Popups {
    bool tempClose = false;
    std::queue<PopupQueue> waiting;
};

/// Notes today under the key; false when it was noted already.
bool SetPopupDate(std::string_view key) {
    if (Stored::Date(key) == Now().Date()) return false;
    Stored::SetDate(key, Now().Date());
    return true;
}

}  // namespace

bool& ForcedPopupManager::TempClose() {
    return Shared<Popups>().tempClose;
}

void ForcedPopupManager::ForcedPopup() {
    if (TempClose()) return;
    auto& waiting = Shared<Popups>().waiting;
    if (SignInManager::forcePop()) waiting.push(PopupQueue::SignInPanel);
    if (PopupFreeCoinManager::CheckPopup()) waiting.push(PopupQueue::FreeCoin);
    if (LuckWheelPopupManager::CheckPopup()) waiting.push(PopupQueue::LuckWheel);
    ForceNext();
    // Set after the rules have run, so that the free coins' rule does not yet see it in a run's
    // first pass.
    GameDataCenter::Instance()->IsPopupToModelChoosePanel = true;
}

void ForcedPopupManager::ForceNext() {
    constexpr int kFreeCoinTab = 0, kSevenDayTab = 2;
    auto& waiting = Shared<Popups>().waiting;
    if (waiting.empty()) return;
    const PopupQueue next = waiting.front();
    // Taken off before the panel opens, so that the call made on its closing finds the one after
    // it.
    waiting.pop();
    switch (next) {
        case PopupQueue::SignInPanel: return Outlets::OpenRewardCenter(kSevenDayTab);
        case PopupQueue::FreeCoin: return Outlets::OpenRewardCenter(kFreeCoinTab);
        case PopupQueue::LuckWheel: return Outlets::OpenFreeWheel();
    }
}

bool PopupFreeCoinManager::CheckPopup() {
    // The date is written last: while the coins or the flag are missing, the day stays open and a
    // later pass can still offer them.
    return HaveFreeCoin() && GameDataCenter::Instance()->IsPopupToModelChoosePanel &&
           SetPopupDate("PopupFreeCoinPanel");
}

bool PopupFreeCoinManager::HaveFreeCoin() {
    const RewardData* freeCoins = RewardC::mRewards().Find(0);
    if (!freeCoins) return false;
    // The timer counts hours and only whole minutes are kept: 0.33 gives 19.8 and so 19 minutes.
    const TimeSpan wait = TimeSpan::FromMinutes(std::trunc(freeCoins->resetTimer * 60));
    return Now() >= Profile().Reward_Free_LastDate.value_or(DateTime{}) + wait;
}

bool LuckWheelPopupManager::CheckPopup() {
    return NetworkHelper::checkNetwork() && SetPopupDate("PopupLuckWheelPanel");
}

int LuckWheelPopupManager::CheckShowRedDot() {
    const DateTime ready = Profile().GetFreeWheelTimeCount() + TimeSpan::FromMinutes(ExConfig::mData().freeTurnPlateCd);
    const double seconds = std::nearbyint((ready - Now()).TotalSeconds());
    // Clamped before the cast, since a double outside the range of int has no defined conversion.
    // A wheel ready for an hour gives -3600 and so 0.
    return static_cast<int>(std::clamp<double>(seconds, 0, std::numeric_limits<int>::max()));
}

}  // namespace wm
