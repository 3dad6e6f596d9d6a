#pragma once

#include "lobby_ui/rewards/sign_in/UISignInDayCell.h"
#include "platform/ads/EAdsSourceType.h"

namespace wm {

class Toggle;

/// What both sign-ins do alike: once a calendar day the next reward is taken, with a video for more.
class SignInCalendar : public Component {
public:
    /// Asks to take the day at that place of the list.
    void DayClick(int index);
    void SigninButtonClick() { DayClick(NextIndex()); }
    void FinishSignIn(bool isDouble);

    void Describe(Fields& fields) override;

    /// Run after each sign-in.
    Action RefreshAction;
    /// Run when the reward pop-up has finished.
    Action FinishShowReward;

protected:
    struct Day {
        int itemId, number;
        /// What the video adds.
        int extraId, extraNumber;
    };
    struct Ad {
        EAdsSourceType source;
        int placement;
    };

    /// Stores that a day was taken just now.
    static void Save(std::string_view indexKey, std::string_view dateKey, int nextIndex);
    SignInType StateOf(int index) const;

private:
    virtual int NextIndex() const = 0;
    virtual bool IsDue() const = 0;
    /// Nothing past the end of the table.
    virtual std::optional<Day> DayAt(int index) const = 0;
    virtual Ad DoublingAd() const = 0;
    /// Stores the sign-in and shows it.
    virtual void MarkTaken() = 0;

    void SaveNormalReward(Day day, bool isVideoReward);

    Handle<Toggle> doubleToggl;
};

}  // namespace wm
