#pragma once

#include <deque>
#include <map>
#include <set>

#include "engine/core/Random.h"
#include "support/Archer.h"

namespace wm {

/// Plays the whole game without sense or patience, through its input alone. One seed gives one run.
class Monkey {
public:
    Monkey(Driver& game, std::uint64_t seed);

    /// Starts the game on a profile with money, levels and some chapters behind it.
    void StartAdvanced();
    /// Restarts the game with downloaded tables that switch on what the packaged ones leave off.
    void TakeOtherTables();
    /// Does one thing. Throws when the game has logged an error or a balance has gone below zero.
    void Act();
    /// Taps its way to the home page. Throws when it finds none, or when something is still held there.
    void GoHome();

    /// Game time, over all restarts.
    double SecondsPlayed() const { return mSecondsOfEarlierRuns + mGame.GetWorld().RealTime(); }
    /// The panels, as their templates are named, and the modes that it has come across.
    const std::set<std::string>& Seen() const { return mSeen; }
    /// What it did last, a line each, and the way by which it came there from the home page when that is longer.
    std::string Diary() const;
    /// Presses two things at once with two fingers: a pair that it has not yet pressed in the panels now open, while
    /// there is one.
    void TapTwoControls();
    /// The pairs of what can be pressed now that it has not yet pressed together in the same panels.
    int PairsLeft();

    /// Whether it has a frame drawn now and then.
    bool draws = false;
    bool mindsErrors = true;

private:
    struct Habit {
        int weight;
        void (Monkey::*act)();
    };

    void TapControl();
    void TapControlTwice();
    using Pair = std::pair<Object*, Object*>;
    void PressTogether(Vec2 first, Vec2 second);
    std::vector<Pair> UntriedPairs(const std::vector<Object*>& controls);
    static std::string NameOf(const Object* first, const Object* second);
    void HoldControl();
    void Mash();
    void Drum();
    void Pounce();
    void TapAnywhere();
    void Drag();
    void Type();
    void Wait();
    void ShootWildly();
    void TapWhileDrawing();
    void ShootWell();
    void ShootAndTap();
    void PlayOn();
    void SeekBattle();
    void JumpClock();
    void Restart();
    void ReshapeWindow();
    void SwitchNetwork();
    void LeaveAndReturn();
    void Look();

    void Hesitate();
    void WhileTurnLasts(const Action& shot);
    void Check();
    void FollowPanels();
    void TakeStepHome();
    bool CanShoot() const;
    bool IsHome() const;
    /// What takes presses and is not covered.
    std::vector<Object*> Controls();
    /// Where one of them is, the less tried the likelier; anywhere when there is none.
    Vec2 PickControl(const std::vector<Object*>& controls);
    Vec2 PickPoint();
    bool OneIn(int times) { return mRandom.Int(0, times) == 0; }
    /// Also notes the panels that have opened or closed since the last note.
    void Note(std::string_view deed);
    void Record(std::string_view deed);

    Driver& mGame;
    Archer mArcher{mGame};
    Random mRandom;
    double mSecondsOfEarlierRuns = 0;
    std::map<std::string, int> mTimesTried;
    std::set<std::string> mSeen;
    std::deque<std::string> mDiary;
    /// Since it last stood on the home page; a deed done again at once counts on the line before.
    std::vector<std::string> mWayFromHome;
    struct {
        std::string deed, line;
        int times = 0;
    } mLastDeed;
    std::vector<std::string> mPanels;
    /// By the panels that were open.
    std::map<std::vector<std::string>, std::set<std::string>> mPairsPressed;
    std::mutex mErrorLock;
    std::string mFirstError;
    LogListener mListener;
};

}  // namespace wm
