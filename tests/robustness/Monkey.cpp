/*
 * Plays the game at random from one seed and throws as soon as something it checks is out of
 * order. Act draws a weighted habit, lets some frames pass and calls Check, which looks for logged
 * errors and negative balances. Habits that aim at a control list the reachable ones with Controls
 * and choose with PickControl, which also writes the choice into the diary. GoHome taps towards
 * the home page until it stays there, then requires that nothing earlier is still held. The diary
 * and the counts of what was tried outlive restarts of the game.
 */
#include "robustness/Monkey.h"

#include <fmt/format.h>

#include <numeric>

#include "battle/BattleManager.h"
#include "battle/archer/PlayerAuthority.h"
#include "battle/cameras/ArrowCameraLogic.h"
#include "battle/cameras/BattleCameraRoot.h"
#include "battle/modes/ModelBase.h"
#include "battle/targets/TargetScoreBase.h"
#include "config/GameCryptography.h"
#include "config/tables/RewardTables.h"
#include "engine/core/Files.h"
#include "engine/core/Text.h"
#include "engine/host/Window.h"
#include "engine/ui/Interface.h"
#include "engine/ui/pointer/Pointers.h"
#include "frame/Config.h"
#include "frame/GameDataCenter.h"
#include "frame/GameMain.h"
#include "frame/effects/CameraBlurEffect.h"
#include "frame/overlays/pkUIWaittingPanel.h"
#include "frame/panels/NewUIManager.h"
#include "progress/SaveManager.h"
#include "progress/modes/ModelUnlockManager.h"
#include "progress/stages/StageMapUnlockManager.h"
#include "tools/cheats/pkUIGMPanel.h"

namespace wm {
namespace {

constexpr std::size_t kDiaryLines = 30;
/// Enough for any way from the home page into a trap.
constexpr std::size_t kWayLines = 300;
constexpr int kSecondFinger = 1;
constexpr double kLongestWayHome = 600, kLongestWaitForArrow = 60;
/// Longer than any flash, flight of coins or celebration.
constexpr float kSecondsToRest = 6;
constexpr std::string_view kPanelFolder = "Prefabs/UI/";

void Require(bool condition, std::string_view fault) {
    if (!condition) throw std::runtime_error(std::string(fault));
}

void VisitActive(std::span<Object* const> objects, const std::function<void(Object&)>& visit) {
    for (Object* object : objects) {
        // An inactive object hides its whole subtree, since skipping it also skips its children. A
        // parent is visited before its children, which gives OpenPanels its order.
        if (!object->IsActive()) continue;
        visit(*object);
        VisitActive(object->Children(), visit);
    }
}

bool LeadsOut(const Object* control) {
    // Matched as case-sensitive parts of the control's own name: BtnClose and Btn_Retrun count,
    // while a word in a parent's name does not. The spellings have to follow those of the objects.
    constexpr std::string_view kWords[] = {"Close", "close", "Back",    "Retrun", "Menu",       "Leave",  "LevelGame",
                                           "Next",  "Later", "Collect", "thanks", "ModeChoose", "Cancel", "OK"};
    return std::ranges::any_of(kWords, [&](std::string_view word) { return control->Name().find(word) != word.npos; });
}

/// The control's path from its panel down.
std::string ShortPath(const Object& control) {
    const std::string path = control.Path();
    // The last match counts, so a control in a nested panel is named from the inner one:
    // Root/Prefabs/UI/pkUIImgModePanel/Classic becomes pkUIImgModePanel/Classic. A path without
    // the folder is returned whole.
    const std::size_t panel = path.rfind(kPanelFolder);
    return panel == path.npos ? path : path.substr(panel + kPanelFolder.size());
}

bool IsViewCovered() {
    return Shared<Interface>().HitAt(ScreenSize() / 2.f);
}

int OpenPopups(const UISceneObject& scene) {
    return static_cast<int>(scene.AllTopUI().size());
}

/// The panels that the manager has open, as their templates are named, in the order in which they are drawn.
std::vector<std::string> OpenPanels() {
    std::vector<std::string> panels;
    VisitActive(World::Current().Roots(), [&](const Object& object) {
        const UiObject* panel = object.Get<UiObject>();
        if (panel && panel->IsOpen() && (panel->Type() != UiType::Cell || !panel->Parent()))
            panels.push_back(ShortPath(object));
    });
    return panels;
}

}  // namespace

Monkey::Monkey(Driver& game, std::uint64_t seed)
    : mGame(game), mRandom(seed), mListener([this](LogLevel level, std::string_view message) {
          // The lock lets a message arrive from another thread while Check reads. Later errors are
          // dropped in favour of the first. The listener is the last member declared, so the lock
          // and the string exist before it and are destroyed after it.
          const std::lock_guard lock(mErrorLock);
          if (level == LogLevel::Error && mFirstError.empty()) mFirstError = message;
      }) {}

void Monkey::StartAdvanced() {
    mGame.StartInLobby();
    const int chapters = mRandom.Int(1, MapStarsC::mMaps().Count() + 1);
    for (int id = 1; id <= chapters; ++id) {
        const int stages = MapStarsC::GetDataById(id).mapStageNumber;
        StageMapUnlockManager::SetUnLockStageMapByID(id);
        // Int leaves out its upper bound. Chapters before the last get their full number of
        // stages; the last is full in one case of three and otherwise gets 1 to stages - 1. With
        // three chapters of 20 stages, the third may stop at 7.
        pkUIGMPanel::UnLockByMapAndIndex(id < chapters || OneIn(3) ? stages : mRandom.Int(1, stages), id);
    }
    Player().SetPlayerLevel(mRandom.Int(2, LevelUpC::mLevel().Count() + 1));
    if (!OneIn(4)) ModelUnlockManager::SetClassicUnlockState(UnLockType::Round);
    const bool isRich = !OneIn(3);
    Profile().SetPlayerMoney(mRandom.Int(0, isRich ? 200'000 : 500), true);
    Profile().SetPlayerDiamond(mRandom.Int(0, isRich ? 5000 : 30), true);
    mGame.MoveClock(TimeSpan::FromDays(2));
    // The amount is a change and not a new balance, so the present lives are subtracted: with 5
    // lives and a target of 2 it passes -3. NowHP is read after the clock has moved by two days.
    Profile().SetPlayerLife((OneIn(2) ? 0 : mRandom.Int(0, Player().NowHP())) - Player().NowHP(), true);
    Restart();
}

void Monkey::TakeOtherTables() {
    mGame.WaitUntil(SaveManager::IsLoaded);
    // Turns a packaged table into a downloaded one: replaces text, encrypts the result with the
    // key for server files, writes it to the data folder and returns its path for SaveServerInfo.
    // A table missing from the resources makes value() throw.
    const auto download = [this](const char* name, const auto& changes) {
        std::string table = GetResources().Read(fmt::format("Form/{}.txt", name)).value();
        for (const auto& [from, to] : changes) table = ReplaceAll(table, from, to);
        const std::filesystem::path file = mGame.DataFolder() / name;
        Require(WriteFile(file, GameCryptography::ConductEncryption(table, Config::ServerFileKey())), "no room");
        return file.string();
    };
    using Changes = std::vector<std::pair<std::string_view, std::string_view>>;
    // These are plain text replacements of a name, a tab and a value, so the left side has to
    // match the packaged table to the letter. Nothing here reports a pair that finds no match.
    Changes switches{{"teachingStageType\t1", "teachingStageType\t2"},
                     {"swtichPreMatchReward\t0", "swtichPreMatchReward\t1"},
                     {"freeInterStageSum\t20", "freeInterStageSum\t1"},
                     {"syncSwitch\t0", "syncSwitch\t1"}};
    if (OneIn(2)) switches.emplace_back("luckySpinSwitch\t1", "luckySpinSwitch\t0");
    Profile().ServerConfigData.SaveServerInfo("other", download("StageForm", Changes{{"0\t1000", "0\t2000"}}),
                                              download("ExConfigForm", switches));
    Restart();
}

void Monkey::Act() {
    static constexpr Habit kEverywhere[] = {{400, &Monkey::TapControl},    {70, &Monkey::TapControlTwice},
                                            {50, &Monkey::TapTwoControls}, {20, &Monkey::HoldControl},
                                            {60, &Monkey::TapAnywhere},    {70, &Monkey::Drag},
                                            {15, &Monkey::Type},           {40, &Monkey::Wait},
                                            {10, &Monkey::JumpClock},      {2, &Monkey::Restart},
                                            {6, &Monkey::ReshapeWindow},   {4, &Monkey::SwitchNetwork},
                                            {4, &Monkey::LeaveAndReturn},  {4, &Monkey::Look},
                                            {15, &Monkey::SeekBattle},     {40, &Monkey::Mash},
                                            {30, &Monkey::Drum},           {60, &Monkey::Pounce}};
    static constexpr Habit kAtTheBow[] = {{4, &Monkey::ShootWildly},
                                          {2, &Monkey::TapWhileDrawing},
                                          {6, &Monkey::ShootWell},
                                          {2, &Monkey::PlayOn},
                                          {4, &Monkey::ShootAndTap}};

    const auto habits = CanShoot() && !OneIn(3) ? std::span<const Habit>(kAtTheBow) : kEverywhere;
    const auto addWeight = [](int sum, const Habit& habit) { return sum + habit.weight; };
    int draw = mRandom.Int(0, std::accumulate(habits.begin(), habits.end(), 0, addWeight));
    // Takes the weights off the draw in turn until it falls below zero, so a habit's chance is its
    // weight over the sum. At the bow the sum is 18: a draw of 5 leaves 1 after ShootWildly and -1
    // after TapWhileDrawing, which is chosen. The draw is below the sum, so the search cannot run
    // past the end.
    const Habit& habit = *std::ranges::find_if(habits, [&](const Habit& each) { return (draw -= each.weight) < 0; });
    (this->*habit.act)();
    Hesitate();
    Check();
}

/// Often too short for an animation to end, since that is where the faults are.
void Monkey::Hesitate() {
    mGame.Step(OneIn(3) ? mRandom.Int(0, 6) : mRandom.Int(6, 60));
}

void Monkey::Check() {
    FollowPanels();
    if (mindsErrors) {
        const std::lock_guard lock(mErrorLock);
        Require(mFirstError.empty(), mFirstError);
    }
    if (!mindsErrors || !SaveManager::IsLoaded()) return;
    Require(Player().PlayerMoney >= 0, "the coins are below zero");
    Require(Player().PlayerDiamond >= 0, "the diamonds are below zero");
    Require(Player().NowHP() >= 0, "the lives are below zero");
    if (IsInPlay()) mSeen.insert(fmt::format("mode {}", static_cast<int>(GameDataCenter::Instance()->CurModelType())));
}

/// Notes each panel that opens or closes, and begins the way afresh at the home page.
void Monkey::FollowPanels() {
    std::vector<std::string> panels = OpenPanels();
    for (const std::string& panel : panels) {
        if (!std::ranges::count(mPanels, panel)) Record("open " + panel);
    }
    for (const std::string& panel : mPanels) {
        if (!std::ranges::count(panels, panel)) Record("close " + panel);
    }
    mPanels = std::move(panels);
    // Comes after the notes above, so that the closing of the last panel stays in the diary but
    // not in the new way. While the monkey remains at home each call empties the way again, so it
    // starts with the deed that leads off the page.
    if (IsHome()) {
        mWayFromHome.clear();
        mLastDeed = {};
    }
}

void Monkey::TapControl() {
    mGame.TapAt(PickControl(Controls()));
}

void Monkey::TapControlTwice() {
    const Vec2 place = PickControl(Controls());
    mGame.TapAt(place);
    mGame.Step(mRandom.Int(0, 10));
    Note("the same again");
    mGame.TapAt(place);
}

/// Each time a pair of what is on show that it has not pressed together yet, as long as there is one.
void Monkey::TapTwoControls() {
    const std::vector<Object*> controls = Controls();
    const std::vector<Pair> untried = UntriedPairs(controls);
    if (untried.empty()) {
        Note("two fingers:");
        return PressTogether(PickControl(controls), PickControl(controls));
    }
    const auto& [first, second] = untried[mRandom.Int(0, static_cast<int>(untried.size()))];
    // Entered before the press, which may change the open panels: they are the key under which
    // UntriedPairs looks the pair up.
    mPairsPressed[OpenPanels()].insert(NameOf(first, second));
    Note(fmt::format("two fingers: {} and {}", ShortPath(*first), ShortPath(*second)));
    PressTogether(first->WorldRect().Center(), second->WorldRect().Center());
}

int Monkey::PairsLeft() {
    return static_cast<int>(UntriedPairs(Controls()).size());
}

/// Either way round, since the finger that lands first takes the press while the other one waits.
std::vector<Monkey::Pair> Monkey::UntriedPairs(const std::vector<Object*>& controls) {
    // Pairs are known by path and not by address, so they still count after a restart has built
    // new objects. Three controls give 3 * 2 = 6 ordered pairs.
    const std::set<std::string>& pressed = mPairsPressed[OpenPanels()];
    std::vector<Pair> untried;
    for (Object* first : controls) {
        for (Object* second : controls) {
            if (first != second && !pressed.contains(NameOf(first, second))) untried.emplace_back(first, second);
        }
    }
    return untried;
}

std::string Monkey::NameOf(const Object* first, const Object* second) {
    return ShortPath(*first) + " + " + ShortPath(*second);
}

void Monkey::PressTogether(Vec2 first, Vec2 second) {
    GetInput().ReportTouch(kSecondFinger, TouchPhase::Began, second);
    mGame.Press(first);
    // Half the time no frame passes between the two releases; otherwise the second finger leaves 1
    // to 29 frames ahead of the first.
    const bool together = OneIn(2);
    GetInput().ReportTouch(kSecondFinger, TouchPhase::Ended, second);
    if (!together) mGame.Step(mRandom.Int(1, 30));
    mGame.Release();
}

void Monkey::HoldControl() {
    Note("hold:");
    const Vec2 place = PickControl(Controls());
    mGame.Press(place);
    mGame.Wait(mRandom.Float(0.2f, 4));
    GetInput().ReportTouch(0, OneIn(4) ? TouchPhase::Canceled : TouchPhase::Ended, place);
    mGame.Step();
}

void Monkey::Mash() {
    for (int taps = mRandom.Int(3, 15); taps > 0; --taps) TapControl();
}

void Monkey::Drum() {
    Note("drum:");
    const Vec2 place = PickControl(Controls());
    for (int taps = mRandom.Int(5, 70); taps > 0; --taps) mGame.TapAt(place);
}

/// Taps, and takes the first frame in which something new can be tapped.
void Monkey::Pounce() {
    constexpr int kMostFrames = 90;
    const std::vector<Object*> known = Controls();
    mGame.TapAt(PickControl(known));
    for (int frame = 0; frame < kMostFrames; ++frame, mGame.Step()) {
        std::vector<Object*> fresh = Controls();
        // Compared by address alone: the tap may have removed some of the known objects, so their
        // pointers must not be followed here. The first look comes before the loop's own first
        // step, so a control that is already there is taken at once.
        std::erase_if(fresh, [&](const Object* each) { return std::ranges::count(known, each); });
        if (!fresh.empty()) return mGame.TapAt(PickControl(fresh));
    }
}

void Monkey::TapAnywhere() {
    const Vec2 place = PickPoint();
    const Object* hit = Shared<Interface>().HitAt(place);
    Note(fmt::format("tap at random, on {}", hit ? ShortPath(*hit) : "nothing"));
    mGame.TapAt(place);
}

void Monkey::Drag() {
    Note("drag");
    const Vec2 from = PickPoint(), to = PickPoint();
    mGame.Drag(from, to, mRandom.Float(0.03f, 0.6f));
}

void Monkey::Type() {
    constexpr std::string_view kTexts[] = {
        "Wren", " ", "<size=900>", "{0}", "弓箭手", "\t;,|", "a very long name indeed"};
    Note("type");
    mGame.Type(kTexts[mRandom.Int(0, std::size(kTexts))]);
    mGame.PressKey(static_cast<Key>(mRandom.Int(0, static_cast<int>(Key::Tab) + 1)));
}

void Monkey::Wait() {
    const float seconds = mRandom.Float(1, OneIn(12) ? 45 : 5);
    Note(fmt::format("wait {:.1f} s", seconds));
    mGame.Wait(seconds);
}

void Monkey::ShootWildly() {
    Note("shoot wildly");
    const Vec2 from = PickPoint(), to = OneIn(2) ? PickPoint() : from;
    mGame.Drag(from, to, mRandom.Float(0.1f, OneIn(8) ? 12 : 2.5f));
}

void Monkey::TapWhileDrawing() {
    Note("draw, and with another finger:");
    mGame.Press(ScreenSize() / 2.f);
    mGame.Wait(mRandom.Float(0, 2));
    mGame.Press(PickControl(Controls()), kSecondFinger);
    const bool bowFirst = OneIn(2);
    mGame.Release(bowFirst ? 0 : kSecondFinger);
    Hesitate();
    mGame.Release(bowFirst ? kSecondFinger : 0);
}

void Monkey::ShootWell() {
    Note("shoot well");
    if (const TargetScoreBase* face = mArcher.BestFace()) WhileTurnLasts([&] { mArcher.Shoot(*face); });
}

/// A round match's clock may take the bow out of the archer's hand, who then waits for it in vain.
void Monkey::WhileTurnLasts(const Action& shot) {
    try {
        shot();
    } catch (const std::runtime_error&) {
        // In any other mode the failure goes on to the caller. In a round match the finger may
        // still be down when the shot breaks off, so it is lifted before the next habit begins.
        if (GameDataCenter::Instance()->CurModelType() != ModelType::PvpRound) throw;
        mGame.Release();
    }
}

/// While the arrow flies, or as the battle ends with it.
void Monkey::ShootAndTap() {
    const TargetScoreBase* face = mArcher.BestFace();
    if (!face) return;
    Note("shoot, and at once:");
    WhileTurnLasts([&] {
        mArcher.Draw();
        mArcher.AimAt(face->GetObject(), {});
        mArcher.Release();
    });
    mGame.Wait(mRandom.Float(0, OneIn(2) ? 0.6f : 3));
    OneIn(2) ? TapControl() : Mash();
}

void Monkey::PlayOn() {
    constexpr int kMostMoves = 600;
    const bool dawdles = OneIn(4);
    Note(dawdles ? "play on, badly" : "play on");
    double lastShot = SecondsPlayed();
    for (int move = 0; move < kMostMoves && IsInPlay() && !IsViewCovered(); ++move) {
        // Counted from the end of the last shot, so a slow shot does not use up the limit. At 0.3
        // s a move, about 200 moves without a shot reach the 60 s, well before the 600 moves run
        // out.
        Require(SecondsPlayed() < lastShot + kLongestWaitForArrow, "the next arrow never comes");
        if (CanShoot()) {
            dawdles ? ShootWildly() : ShootWell();
            lastShot = SecondsPlayed();
        }
        mGame.Wait(0.3f);
    }
}

/// By chance alone it would seldom let a matching run its course.
void Monkey::SeekBattle() {
    constexpr std::string_view kModes[] = {"Classic", "Adventure", "Rush", "Round"};
    constexpr std::string_view kWaysIn[] = {"BtnPlay", "BtnNow", "ImgBG", "BtnWVForFree", "BtnCollect"};
    constexpr int kMostSteps = 14;
    GoHome();
    const std::string_view mode = kModes[mRandom.Int(0, std::size(kModes))];
    Note(fmt::format("seek a battle in {}", mode));
    mGame.TapAt(mGame.CenterOf(fmt::format("pkUIImgModePanel/{}", mode)));
    for (int step = 0; step < kMostSteps && !IsInPlay(); ++step) {
        mGame.Wait(1);
        std::vector<Object*> controls = Controls();
        // Keeps whole names, unlike the partial matches of LeadsOut. When none is on show, the
        // round is just a second of waiting, which gives matching its time. After 14 rounds the
        // habit ends without a fault.
        std::erase_if(controls, [&](const Object* each) { return !std::ranges::count(kWaysIn, each->Name()); });
        if (!controls.empty()) mGame.TapAt(PickControl(controls));
    }
}

void Monkey::JumpClock() {
    const double hours = mRandom.Float(0, OneIn(2) ? 1 : OneIn(8) ? 1000 : 50) * (OneIn(4) ? -1 : 1);
    Note(fmt::format("move the clock by {:.2f} h", hours));
    mGame.MoveClock(TimeSpan::FromHours(hours));
}

void Monkey::Restart() {
    Note("restart");
    // Has to come before the restart, since the new world counts its time from zero: 100 s of
    // earlier runs and 40 s in this one make 140, from which SecondsPlayed goes on. The next seed
    // comes from the monkey's own generator, which keeps the whole run repeatable.
    mSecondsOfEarlierRuns = SecondsPlayed();
    mGame.seed = mRandom.Next();
    mGame.Restart();
}

void Monkey::ReshapeWindow() {
    const glm::ivec2 window{mRandom.Int(300, 1200), mRandom.Int(700, 2000)};
    Note(fmt::format("make the window {}x{}", window.x, window.y));
    mGame.GetWorld().SetScreenSize(mGame.screenSize = ScreenFit::Portrait(window).screenSize);
}

void Monkey::SwitchNetwork() {
    mGame.host.reachable = !OneIn(3);
    Note(mGame.host.reachable ? "go online" : "go offline");
}

void Monkey::LeaveAndReturn() {
    Note("leave and return");
    mGame.GetWorld().FocusChanged(false);
    if (OneIn(2)) JumpClock();
    mGame.GetWorld().FocusChanged(true);
}

void Monkey::Look() {
    if (draws) mGame.Draw();
}

void Monkey::GoHome() {
    Note("go home");
    const double limit = SecondsPlayed() + kLongestWayHome;
    for (bool atRest = false; !atRest; Check()) {
        Require(SecondsPlayed() < limit, "there is no way home");
        if (IsHome()) {
            mGame.Wait(kSecondsToRest);
            // Looks again after the rest, as something may have opened over the page meanwhile;
            // the loop then goes on tapping. Check runs after this round too, so an error logged
            // during the rest still throws.
            atRest = IsHome();
        } else {
            TakeStepHome();
            mGame.Wait(0.7f);
        }
    }
    Require(pkUIWaittingPanel::Instance()->ReferenceCount() == 0, "the waiting overlay is still counted");
    Require(CameraBlurEffect::Instance()->RequestCount() == 0, "the blur is still counted");
    Require(World::Current().TimeScale() == 1, "time does not run at its usual pace");
    Require(!BattleManager::RunningModel(), "a battle is still running");
    Require(OpenPopups(NewUIManager::Instance()->LobbyScene()) == 1, "the frame is not the lobby's only pop-up");
    Require(OpenPopups(NewUIManager::Instance()->BattleScene()) == 0, "a battle's pop-up is still open");
    VisitActive(mGame.GetWorld().Roots(), [](const Object& object) {
        const std::string_view name = object.Name();
        const bool belongs = name.ends_with("pkUIImgModePanel") || name.ends_with("pkUIMainMenuPanelNew");
        Require(belongs || !name.starts_with(kPanelFolder), fmt::format("{} is left over", name));
    });
}

void Monkey::TakeStepHome() {
    std::vector<Object*> controls = Controls(), exits;
    std::ranges::copy_if(controls, std::back_inserter(exits), LeadsOut);
    if (exits.empty() && CanShoot()) return ShootWell();
    // One tap in ten may go to any control although exits are on show, which breaks a circle of
    // exits that lead back to each other. With no control at all, PickControl gives a random
    // point.
    mGame.TapAt(PickControl(exits.empty() || OneIn(10) ? controls : exits));
}

bool Monkey::CanShoot() const {
    if (!IsInPlay() || IsViewCovered()) return false;
    const ModelBase& model = mArcher.Model();
    return model.CurAuthority()->IsDraw() && !model.BattleCamera().IsMoving() && !model.ArrowCamera().IsOn();
}

bool Monkey::IsHome() const {
    // The state alone is not enough: both controls must also be tappable, so a pop-up that covers
    // either one means that this is not home.
    return GameMain::Instance()->CurGameStateType() == EGameStateType::LobbyFinish &&
           mGame.CanTap("pkUIImgModePanel/Classic") && mGame.CanTap("BtnSetting");
}

std::vector<Object*> Monkey::Controls() {
    Interface& interface = Shared<Interface>();
    interface.LayOut();
    std::vector<Object*> controls;
    VisitActive(mGame.GetWorld().Roots(), [&](Object& object) {
        if (object.Name().starts_with(kPanelFolder)) mSeen.insert(object.Name().substr(kPanelFolder.size()));
        if (!object.Get<PressHandler>()) return;
        const Vec2 middle = object.WorldRect().Center();
        const bool onScreen = middle == glm::clamp(middle, Vec2(0), ScreenSize());
        // A control counts when a touch on its middle would reach it: the press target of whatever
        // is hit there must be the object itself. One whose middle is off the screen or covered is
        // left out, even if its edge could be tapped.
        if (onScreen && Pointers::PressTargetOf(interface.HitAt(middle)) == &object) controls.push_back(&object);
    });
    return controls;
}

Vec2 Monkey::PickControl(const std::vector<Object*>& controls) {
    if (controls.empty()) {
        Note("tap with no control in reach");
        return PickPoint();
    }
    const auto any = [&] { return controls[mRandom.Int(0, static_cast<int>(controls.size()))]; };
    const auto timesTried = [this](const Object* control) { return mTimesTried[ShortPath(*control)]; };
    // Of two random draws the one tried less wins. With two controls, one tried 5 times and the
    // other not yet, the first is taken when both draws hit it, in 1 case of 4. The counts go by
    // path and so last over restarts.
    const Object& control = *std::ranges::min({any(), any()}, {}, timesTried);
    ++mTimesTried[ShortPath(control)];
    Note("tap " + ShortPath(control));
    return control.WorldRect().Center();
}

Vec2 Monkey::PickPoint() {
    // The braces fix the order of the draws, x before y. Between parentheses the language leaves
    // the order open, and one seed could give different points.
    return ScreenSize() * Vec2{mRandom.Float(), mRandom.Float()};
}

void Monkey::Note(std::string_view deed) {
    FollowPanels();
    Record(deed);
}

void Monkey::Record(std::string_view deed) {
    mDiary.push_back(fmt::format("{:9.2f} {}", SecondsPlayed(), deed));
    if (mDiary.size() > kDiaryLines) mDiary.pop_front();
    // A repeat rewrites the last line of the way from the stored first wording, so the counts do
    // not pile up: a third tap gives "(3 times)" once. The diary keeps the latest 30 lines, while
    // the way keeps the first 300 and then takes no new ones.
    if (deed == mLastDeed.deed && !mWayFromHome.empty()) {
        mWayFromHome.back() = fmt::format("{} ({} times)", mLastDeed.line, ++mLastDeed.times);
    } else if (mWayFromHome.size() < kWayLines) {
        mLastDeed = {std::string(deed), mDiary.back(), 1};
        mWayFromHome.push_back(mDiary.back());
    }
}

std::string Monkey::Diary() const {
    const std::string last = fmt::format("{}", fmt::join(mDiary, "\n"));
    // When both start with the same line the diary already holds the whole way, so it is printed
    // alone. Record fills the diary before the way, so the diary has a front whenever the way has
    // one. The dots tell that the way has reached its limit.
    if (mWayFromHome.empty() || mWayFromHome.front() == mDiary.front()) return last;
    return fmt::format("The way from the home page:\n{}\n{}\nThe last deeds:\n{}", fmt::join(mWayFromHome, "\n"),
                       mWayFromHome.size() < kWayLines ? "" : "...", last);
}

}  // namespace wm
