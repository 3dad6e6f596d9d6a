/*
 * Decides from the total and the daily number of games when to ask for a rating. InitData has to
 * run before a new day's first AddTodayGameCount, as nothing else here clears the old count.
 * ShowRateUs asks TakePrompt, which records the prompt as it grants it.
 */
#include "progress/daily/RateUsManager.h"

#include "config/tables/ExConfig.h"
#include "progress/Outlets.h"
#include "progress/SaveManager.h"
#include "progress/profile/Stored.h"

namespace wm::RateUsManager {
namespace {

bool IsDailyPromptDue(int games) {
    return Profile().LastSignedDate != Now().Date() && GetTodayGameCount() == games && !Profile().IsRateUSInThisSign;
}

}  // namespace

void InitData() {
    if (!Stored::IsNewDaySince(Stored::Date(RateUsLastDayKey))) return;
    GetPrefs().SetInt(RateUsTodayGameCountKey, 0);
    Stored::SetDate(RateUsLastDayKey, Now());
}

void AddTodayGameCount() {
    GetPrefs().SetInt(RateUsTodayGameCountKey, GetTodayGameCount() + 1);
}

int GetTodayGameCount() {
    return Stored::Count(RateUsTodayGameCountKey);
}

bool TakePrompt() {
    SaveManager& profile = Profile();
    const int games = ExConfig::mData().evaluateStageSum;
    if (profile.IsRateUs != 0 || profile.PlayerPlayStateCount < games) return false;
    // With a setting of 5, the fifth game ever skips the daily test; from the sixth on, a day's
    // count must stand at exactly 5.
    if (profile.PlayerPlayStateCount > games) {
        if (!IsDailyPromptDue(games)) return false;
        profile.IsRateUSInThisSign = true;
    }
    profile.SetRateUsSignDate();
    return true;
}

void ShowRateUs(Object& go, bool force) {
    // A forced prompt skips TakePrompt, so nothing is recorded for it.
    if (force || TakePrompt()) Outlets::OpenRateUs(force ? nullptr : &go);
}

}  // namespace wm::RateUsManager
