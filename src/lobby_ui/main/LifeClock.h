#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"

namespace wm {

class Label;

/// The lives in the top bar with the countdown beside them. It is also what gives lives back as time passes.
class LifeClock : public Component {
public:
    /// Credits the time away, and follows the profile for as long as `opening` lasts.
    void Begin(const Tracked* opening);
    void End();
    /// Chooses between the three kinds of unlimited lives and the plain count.
    void CheckReSetLifeState();
    /// Adds a life for each whole period between the two times, up to the maximum. Gives the number of periods.
    static int CheckHowMuchLifeCanPlayerRecoverOutOFline(DateTime now, DateTime lastRecover);

    void Describe(Fields& fields) override;

private:
    enum class Countdown { None, Recovery, ThreeDays, NewPlayer };

    void Awake() override;
    void Run(Countdown countdown);
    void Tick();
    void CheckRecoverLife();
    void SetThreeDayTimeCount();
    void SetNewPlayerOneDayTimeCount();
    void SetLifeState();
    void ShowUnlimited();

    Handle<Label> Txt_PlayerHP, Txt_PlayerHPRecoveTime;
    /// The tag that the countdown stands on.
    Handle<Object> mClockTag;
    Countdown mCountdown = Countdown::None;
    TimeSpan NewPlayerOneDaySpan;
    float mCountFontSize = 0;
};

}  // namespace wm
