#pragma once

#include "lobby_ui/rewards/sign_in/SignInCalendar.h"

namespace wm {

/// The sign-in of a new player's first seven days. After the seventh it is over for good.
class UISignInPanel : public SignInCalendar {
public:
    static int currentSignInIndex();
    /// A new day has begun since the last sign-in, whether or not days are left.
    static bool canSignInToday();
    static bool isSevenDaySignInFinished();
    static void SaveSignIn();

    /// Draws the days as they are stored.
    void Init();

    void Describe(Fields& fields) override;

private:
    int NextIndex() const override { return currentSignInIndex(); }
    bool IsDue() const override { return canSignInToday(); }
    std::optional<Day> DayAt(int index) const override;
    Ad DoublingAd() const override;
    void MarkTaken() override;

    std::vector<Handle<UISignInDayCell>> DayCellObjects;
    Handle<Object> giftTipText;
};

/// The seven-day sign-in as the reward centre asks about it.
struct pkUISevenDaySignInPanel {
    static int currentSignInIndex() { return UISignInPanel::currentSignInIndex(); }
    static bool isSevenDaySignInFinished() { return UISignInPanel::isSevenDaySignInFinished(); }
    static bool canSignInToday() { return !isSevenDaySignInFinished() && UISignInPanel::canSignInToday(); }
    static void SignIn() { UISignInPanel::SaveSignIn(); }
};

}  // namespace wm
