#pragma once

#include "lobby_ui/rewards/CellList.h"
#include "lobby_ui/rewards/sign_in/SignInCalendar.h"

namespace wm {

class ScrollView;

/// The thirty-day sign-in, which begins again after its last day.
class pkUIDailySignInPanel : public SignInCalendar {
public:
    static int currentSignInIndex();
    static bool canSignInToday();
    static bool isDailySignInFinished();
    static void SaveSignIn();

    /// Builds the grid of days.
    void Init();
    /// Draws the days as they are stored.
    void reload();

    void Describe(Fields& fields) override;

private:
    int NextIndex() const override { return currentSignInIndex(); }
    bool IsDue() const override { return canSignInToday(); }
    std::optional<Day> DayAt(int index) const override;
    Ad DoublingAd() const override;
    void MarkTaken() override;
    void ShowDay(UISignInDayCell& cell, int index) const;
    void ScrollToNextDay();

    Handle<ScrollView> scrollView;
    CellList dayCells;
};

}  // namespace wm
