/*
 * Runs a thirty-day sign-in that starts over, on a stored count that is also the index of the next
 * day. Init builds one cell for each table row and scrolls to the next day once the cells are
 * there. Taking a day reports the sign-in task, advances the count and redraws the existing cells
 * through reload, so the click handlers made in Init stay in place.
 */
#include "lobby_ui/rewards/sign_in/pkUIDailySignInPanel.h"

#include "config/tables/ExConfig.h"
#include "config/tables/SignInRewardC.h"
#include "engine/ui/Widgets.h"
#include "engine/ui/layout/ScrollView.h"
#include "progress/daily/SignInManager.h"
#include "progress/daily/TasksManager.h"
#include "progress/profile/Stored.h"

namespace wm {
namespace {

constexpr int kDays = 30, kDaysInRow = 5;
constexpr float kRowHeight = 120;

}  // namespace

WINDMARK_COMPONENT(pkUIDailySignInPanel);

int pkUIDailySignInPanel::currentSignInIndex() {
    return Stored::Count(SignInManager::kDailyIndexKey);
}

bool pkUIDailySignInPanel::canSignInToday() {
    return RewardCenterManager::canDailySignIn();
}

bool pkUIDailySignInPanel::isDailySignInFinished() {
    return currentSignInIndex() >= kDays;
}

// The count wraps after the last day: 28 is saved as 29, but 29 would become 30 and is saved as 0.
void pkUIDailySignInPanel::SaveSignIn() {
    const int next = currentSignInIndex() + 1;
    Save(SignInManager::kDailyIndexKey, SignInManager::kDailyDateKey, next < kDays ? next : 0);
}

void pkUIDailySignInPanel::Describe(Fields& fields) {
    SignInCalendar::Describe(fields);
    fields.Ref("scrollView", scrollView);
}

void pkUIDailySignInPanel::Init() {
    dayCells.Clear();
    for (int i = 0; i < SignInRewardC::mRewards().Count(); ++i) {
        // The cell is set up in a callback, so i is captured by value. The scroll waits for the
        // list to be complete, when the content holds all its rows.
        dayCells.Add("pkUISignInDailyCellPanel", scrollView->Content(), [this, i](UISignInDayCell& cell) {
            ShowDay(cell, i);
            cell.Require<Button>().Clicked.Subscribe(this, [this, i] { DayClick(i); });
            if (dayCells.IsComplete()) ScrollToNextDay();
        });
    }
}

void pkUIDailySignInPanel::ScrollToNextDay() {
    // Five days share a row. A count of 12 gives row 12 / 5 = 2, which moves the content by 2 *
    // 120 = 240.
    const int row = currentSignInIndex() / kDaysInRow;
    scrollView->Content().SetAnchoredPosition({0, static_cast<float>(row) * kRowHeight});
}

void pkUIDailySignInPanel::reload() {
    // The counter stands for the day, so the cells have to come in the order in which Init added
    // them.
    for (int i = 0; UISignInDayCell * cell : dayCells.All<UISignInDayCell>()) ShowDay(*cell, i++);
}

void pkUIDailySignInPanel::ShowDay(UISignInDayCell& cell, int index) const {
    cell.Configure(SignInRewardC::mRewards()[index + 1], StateOf(index));
}

std::optional<SignInCalendar::Day> pkUIDailySignInPanel::DayAt(int index) const {
    const SignInRewardData* row = SignInRewardC::mRewards().Find(index + 1);
    if (!row) return std::nullopt;
    // The same reward and number fill both halves of the Day.
    return Day{row->rewardID, row->rewardNumber, row->rewardID, row->rewardNumber};
}

SignInCalendar::Ad pkUIDailySignInPanel::DoublingAd() const {
    return {EAdsSourceType::RewardCenter_SignInThirtyDays_RV, ExConfig::mData().ad30Day};
}

void pkUIDailySignInPanel::MarkTaken() {
    TasksManager::Instance().AlterTasks(TaskKind::SignIn);
    SaveSignIn();
    reload();
}

}  // namespace wm
