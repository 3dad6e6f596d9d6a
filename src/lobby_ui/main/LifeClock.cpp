/*
 * Shows the lives and gives them back as time passes. The saved start of the running recovery
 * period is the one source for both: whole periods since then become lives, and the rest is the
 * countdown. Begin credits the time away and subscribes to the profile, whose events lead to
 * CheckReSetLifeState. That sets the count and picks a countdown for Run, which starts a Tick each
 * second. End must follow Begin, since it stops the tick and hands a running first-day countdown
 * back to the profile.
 */
#include "lobby_ui/main/LifeClock.h"

#include <fmt/format.h>

#include "config/tables/ConstConfig.h"
#include "engine/core/Log.h"
#include "engine/ui/Widgets.h"
#include "progress/SaveManager.h"

namespace wm {
namespace {

constexpr TimeSpan OneSecond = TimeSpan::FromSeconds(1);
constexpr float kUnlimitedFontSize = 40;

TimeSpan RecoveryPeriod() {
    return TimeSpan::FromMinutes(ConstConfig::mData().hpRecoverTime);
}

// Zero or negative when the player holds the maximum or more, so callers test for a value above 0.
int MissingLives() {
    return Player().GetPlayerMaximumLife() - Player().NowHP();
}

/// When the running recovery period began; one begins now if none has.
DateTime LastUsedLife() {
    // Reading can also write: when no start can be parsed, the present moment is saved, so that
    // later calls measure from the same point.
    if (const auto start = DateTime::Parse(Player().GetStrHPRecoveTime())) return *start;
    Player().SetStrHPRecoverTime(Now().ToString());
    return Now();
}

DateTime NowRecoverLife() {
    return LastUsedLife() + RecoveryPeriod();
}

// Total hours do not wrap at a day, so two days and three hours read 51:00:00.
std::string WithHours(TimeSpan left) {
    return fmt::format("{:02}:{:02}:{:02}", static_cast<int>(left.TotalHours()), left.Minutes(), left.Seconds());
}

}  // namespace

WINDMARK_COMPONENT(LifeClock);

void LifeClock::Describe(Fields& fields) {
    fields.Ref("Txt_PlayerHP", Txt_PlayerHP).Ref("Txt_PlayerHPRecoveTime", Txt_PlayerHPRecoveTime);
    fields.Ref("ClockTag", mClockTag);
}

void LifeClock::Awake() {
    // Kept from the scene before ShowUnlimited can change it, so that SetLifeState can restore it.
    mCountFontSize = Txt_PlayerHP->FontSize();
    mClockTag->SetActive(false);
}

void LifeClock::Begin(const Tracked* opening) {
    if (!Player().HasUnlimitedLives() && MissingLives() > 0) {
        CheckHowMuchLifeCanPlayerRecoverOutOFline(Now(), LastUsedLife());
    }
    SaveManager& profile = Profile();
    for (Event<>* change : {&profile.ReFlashLife, &profile.InfiniteEnergyBought, &profile.ThreeDaysEnergyBought,
                            &profile.NewPlayerDayBegan}) {
        change->Subscribe(opening, [this] { CheckReSetLifeState(); });
    }
    // The count itself waits for its refresh, since a reward may still be flying towards it.
    profile.LivesFull.Subscribe(opening, [this] {
        // Only the recovery countdown ends with full lives. The countdowns of unlimited lives run
        // on.
        if (mCountdown == Countdown::Recovery) Run(Countdown::None);
    });
}

void LifeClock::End() {
    Run(Countdown::None);
}

int LifeClock::CheckHowMuchLifeCanPlayerRecoverOutOFline(DateTime now, DateTime lastRecover) {
    const std::int64_t period = RecoveryPeriod().milliseconds, elapsed = std::abs((now - lastRecover).milliseconds);
    // The test of the period also guards the division below against a table value of zero.
    if (MissingLives() <= 0 || period <= 0 || elapsed < period) return 0;

    const int periods = static_cast<int>(elapsed / period);
    // With a period of 30 minutes and 75 minutes gone, two periods have passed. A player who lacks
    // one life gets one, yet the method still returns 2.
    Profile().SetPlayerLife(std::min(periods, MissingLives()), false);
    // Adding lives begins a fresh period, which would lose what has passed of the running one.
    Player().SetStrHPRecoverTime((now - TimeSpan{elapsed % period}).ToString());
    // In the same example 15 minutes are left over, so the saved start lies 15 minutes before
    // `now` and the next life is due in 15 minutes.
    Log::Info("SetStrHPRecoverTime{}", Player().GetStrHPRecoveTime());
    Log::Info("NowRecoverLife{}", NowRecoverLife().ToString());
    // The main menu answers this by calling CheckReSetLifeState, which ends the countdown once no
    // life is missing.
    Profile().ChangeTopShowPlayerDate();
    return periods;
}

void LifeClock::CheckReSetLifeState() {
    const PlayerData& player = Player();
    player.HasUnlimitedLives() ? ShowUnlimited() : SetLifeState();

    // The order is the priority: a lasting purchase hides the other two and needs no countdown,
    // and three bought days come before the first day of a new player.
    if (player.GetPlayerBuyInfiniteEnergy()) return Run(Countdown::None);
    if (player.GetPlayerBuyThreeDaysEnergy()) return Run(Countdown::ThreeDays);
    if (player.IsNewPlayer) return Run(Countdown::NewPlayer);
    Run(MissingLives() > 0 ? Countdown::Recovery : Countdown::None);
}

void LifeClock::Run(Countdown countdown) {
    // Refreshes come often. Restarting the same countdown would call Tick at once again, and each
    // such call would take an extra second off the first day.
    if (countdown == mCountdown) return;
    // The profile counts the first day on while this clock does not.
    if (mCountdown == Countdown::NewPlayer) Profile().SetMainPanelTimerCount(NewPlayerOneDaySpan);
    // The profile's own timer is preferred, and the saved remainder serves when it has none.
    if (countdown == Countdown::NewPlayer) {
        NewPlayerOneDaySpan = Profile().GetTimer().value_or(Player().GetNewPlayerRemindTimeCount());
    }

    if (countdown == Countdown::Recovery) Log::Info("NowRecoverLife{}", NowRecoverLife().ToString());
    mCountdown = countdown;
    mClockTag->SetActive(countdown != Countdown::None);
    // The old repeat goes first, so that no two ticks ever run side by side.
    CancelInvoke();
    if (countdown == Countdown::None) return;
    InvokeRepeating("Tick", 1, 1, [this] { Tick(); });
    // The first call fills the text at once instead of leaving the old one for a second.
    Tick();
}

void LifeClock::Tick() {
    switch (mCountdown) {
        case Countdown::Recovery: return CheckRecoverLife();
        case Countdown::ThreeDays: return SetThreeDayTimeCount();
        case Countdown::NewPlayer: return SetNewPlayerOneDayTimeCount();
        case Countdown::None: return;
    }
}

void LifeClock::CheckRecoverLife() {
    // Crediting moves the saved start forward, so the time left below already belongs to the next
    // period.
    if (Now() > LastUsedLife()) CheckHowMuchLifeCanPlayerRecoverOutOFline(Now(), LastUsedLife());
    const TimeSpan left = std::max(NowRecoverLife() - Now(), TimeSpan{});
    Txt_PlayerHPRecoveTime->SetText(fmt::format("{:02}:{:02}", left.Minutes(), left.Seconds()));
}

void LifeClock::SetThreeDayTimeCount() {
    // Once the purchase no longer holds, the state is chosen anew and another countdown, or none,
    // takes over.
    if (!Player().GetPlayerBuyThreeDaysEnergy()) return CheckReSetLifeState();
    Txt_PlayerHPRecoveTime->SetText(WithHours(Player().GetPlayerThreeDaysEnergyEndDate() - Now()));
}

void LifeClock::SetNewPlayerOneDayTimeCount() {
    NewPlayerOneDaySpan = NewPlayerOneDaySpan - OneSecond;
    // Zero is still shown. The next tick goes below it and ends the first day.
    if (NewPlayerOneDaySpan >= TimeSpan{}) return Txt_PlayerHPRecoveTime->SetText(WithHours(NewPlayerOneDaySpan));
    // Cleared before the state is chosen, or the same countdown would be picked again.
    Player().IsNewPlayer = false;
    CheckReSetLifeState();
}

void LifeClock::SetLifeState() {
    const int lives = Player().NowHP(), maximum = Player().GetPlayerMaximumLife();
    Txt_PlayerHP->SetFontSize(mCountFontSize);
    // Lives above the maximum stand out: 7 of 5 shows a green 7 before the /5.
    Txt_PlayerHP->SetText(lives > maximum ? fmt::format("<color=green>{}</color>/{}", lives, maximum)
                                          : fmt::format("{}/{}", lives, maximum));
}

void LifeClock::ShowUnlimited() {
    Txt_PlayerHP->SetFontSize(kUnlimitedFontSize);
    Txt_PlayerHP->SetText("<color=yellow>∞</color>");
}

}  // namespace wm
