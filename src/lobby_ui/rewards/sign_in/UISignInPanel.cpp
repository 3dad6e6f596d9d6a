/*
 * Runs the seven-day sign-in on two stored values, the number of days taken and the date of the
 * last one. The static methods read or advance them without a panel, while the overrides give
 * SignInCalendar the next day, its ad and the way to save it. Taking a day saves first and then
 * redraws from what is stored.
 */
#include "lobby_ui/rewards/sign_in/UISignInPanel.h"

#include "config/tables/ExConfig.h"
#include "config/tables/RewardTables.h"
#include "progress/daily/SignInManager.h"
#include "progress/profile/Stored.h"

namespace wm {
namespace {

constexpr int kDays = 7;

}  // namespace

WINDMARK_COMPONENT(UISignInPanel);

int UISignInPanel::currentSignInIndex() {
    return Stored::Count(SignInManager::kSevenDayIndexKey);
}

bool UISignInPanel::canSignInToday() {
    return Stored::IsNewDaySince(Stored::Date(SignInManager::kSevenDayDateKey));
}

bool UISignInPanel::isSevenDaySignInFinished() {
    return currentSignInIndex() >= kDays;
}

// Checks neither the date nor the count, so a caller has to ask first whether a day is due and
// left.
void UISignInPanel::SaveSignIn() {
    Save(SignInManager::kSevenDayIndexKey, SignInManager::kSevenDayDateKey, currentSignInIndex() + 1);
}

void UISignInPanel::Describe(Fields& fields) {
    SignInCalendar::Describe(fields);
    fields.Ref("DayCellObjects", DayCellObjects).Ref("giftTipText", giftTipText);
}

void UISignInPanel::Init() {
    // Days count from 0 here but table rows from 1, so i = 6 draws row 7. DayCellObjects must hold
    // at least seven cells, or at() throws.
    for (int i = 0; i < kDays; ++i)
        DayCellObjects.at(i)->Configure(SevenDaySignInRewardC::mRewards()[i + 1], StateOf(i));
    giftTipText->SetActive(!isSevenDaySignInFinished());
}

std::optional<SignInCalendar::Day> UISignInPanel::DayAt(int index) const {
    const SevenDaySignInData* row = SevenDaySignInRewardC::mRewards().Find(index + 1);
    if (!row) return std::nullopt;
    return Day{row->rewardId, row->rewardNumber, row->reward_2Id, row->reward_2Icon};
}

SignInCalendar::Ad UISignInPanel::DoublingAd() const {
    return {EAdsSourceType::RewardCenter_SignIn_RV, ExConfig::mData().adSevenDay};
}

void UISignInPanel::MarkTaken() {
    SaveSignIn();
    Init();
}

}  // namespace wm
