/*
 * Runs a world frame by frame at a test's command and judges its log at the end. Start builds the
 * world from the public members as they then stand; from there on the timed waits, touches, keys
 * and text all come down to Step, which moves the host's clock and the world together. Input is
 * reported first and stepped after, so the next frame sees it. The listener keeps log lines under
 * a lock, and the destructor ends the world before it reads them, so errors from shutdown count
 * too.
 */
#include "support/Driver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/Scenes.h"
#include "engine/core/BuildInfo.h"
#include "engine/core/Text.h"
#include "engine/host/DesktopHost.h"
#include "frame/GameMain.h"
#include "progress/SaveManager.h"
#include "progress/daily/ForcedPopupManager.h"
#include "progress/modes/ModelUnlockManager.h"

namespace wm {
namespace {

constexpr int kFingers = 10;

std::filesystem::path MakeTemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "windmark-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    return pattern;
}

bool AnswersTo(const Object& object, std::string_view name) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is compared.
    const std::string_view full = object.Name();
    return full.substr(full.rfind('/') + 1) == name;
}

// Walks parents before children and overwrites `found`, so the last match stands. An inactive
// object hides all below it. A match uses up one part of the path for its own subtree alone: with
// "A/B", B is sought at any depth below an A, while A's siblings still look for A.
void FindLast(std::span<Object* const> objects, std::span<const std::string_view> path, Object*& found) {
    for (Object* object : objects) {
        if (!object->IsActive()) continue;
        const bool matches = AnswersTo(*object, path.front());
        if (matches && path.size() == 1) found = object;
        FindLast(object->Children(), matches && path.size() > 1 ? path.subspan(1) : path, found);
    }
}

[[noreturn]] void GiveUp(const std::source_location& where) {
    throw std::runtime_error(fmt::format("{}:{}: waited in vain", where.file_name(), where.line()));
}

}  // namespace

Driver::Driver()
    : settings(BuildInfo::DefaultSettings()),
      mDataFolder(MakeTemporaryFolder()),
      mListener([this](LogLevel level, std::string_view message) {
          const std::lock_guard lock(mLogLock);
          mLog.emplace_back(level, message);
      }),
      mFingers(kFingers) {}

Driver::~Driver() {
    Quit();
    CheckLog();
    std::error_code ignored;
    std::filesystem::remove_all(mDataFolder, ignored);
}

Driver& Driver::Start(std::string_view scene) {
    mScene = std::string(scene);
    // The new world is made before the assignment drops the old one, so a running world must Quit
    // first.
    mWorld = std::make_unique<World>(host, WorldOptions{settings, FindResourceFolder(), mDataFolder, seed, screenSize});
    if (!mScene.empty()) OpenScene(mScene);
    return *this;
}

Driver& Driver::StartInLobby() {
    settings.Set("skip-tutorial", "true");
    Start().WaitUntil(SaveManager::IsLoaded);
    ModelUnlockManager::SetClassicUnlockState(UnLockType::Adventure);
    ForcedPopupManager::TempClose() = true;
    WaitForState(EGameStateType::LobbyFinish);
    return *this;
}

void Driver::Quit() {
    mWorld.reset();
}

void Driver::Restart() {
    Quit();
    Start(mScene);
}

Object& Driver::Make(std::string_view xml, Object* parent) {
    if (Object* made = InstantiateText(xml, parent)) return *made;
    throw std::runtime_error("the template text is no XML");
}

void Driver::Step(int frames) {
    // Whole milliseconds that add up to 50 in three frames, just as 60 frames a second do. The
    // frame number picks the entry, so the pattern runs on across calls.
    constexpr std::int64_t kMillisecondsPerFrame[] = {17, 17, 16};
    for (int i = 0; i < frames; ++i) {
        MoveClock({kMillisecondsPerFrame[mWorld->Frame() % std::size(kMillisecondsPerFrame)]});
        mWorld->Step(kFrame);
    }
}

void Driver::Wait(float seconds) {
    // In floats 0.5f / kFrame falls just short of 30, so a plain cast would give 29 frames where
    // rounding gives 30.
    Step(static_cast<int>(std::lround(seconds / kFrame)));
}

void Driver::WaitUntil(const std::function<bool()>& condition, float seconds, std::source_location where) {
    for (const double limit = mWorld->RealTime() + seconds; !condition(); Step()) {
        if (mWorld->RealTime() > limit) GiveUp(where);
    }
}

void Driver::WaitForState(EGameStateType state, float seconds, std::source_location where) {
    WaitUntil([state] { return GameMain::Instance()->CurGameStateType() == state; }, seconds, where);
    // The state's own behaviour runs a frame after the change.
    Step();
}

void Driver::WaitForWorker(const std::function<bool()>& condition, float seconds, std::source_location where) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit) GiveUp(where);
        // The game's clocks stand still meanwhile, so that a slow machine changes nothing.
        mWorld->Step(0);
        std::this_thread::yield();
    }
}

void Driver::Press(Vec2 point, int finger) {
    // The point is kept so that Release can lift the finger where it last was. A finger outside 0
    // to 9 throws before anything is reported.
    GetInput().ReportTouch(finger, TouchPhase::Began, mFingers.at(finger) = point);
    Step();
}

void Driver::MoveTo(Vec2 point, int finger) {
    GetInput().ReportTouch(finger, TouchPhase::Moved, mFingers.at(finger) = point);
    Step();
}

void Driver::Release(int finger) {
    GetInput().ReportTouch(finger, TouchPhase::Ended, mFingers.at(finger));
    Step();
}

void Driver::TapAt(Vec2 point) {
    Press(point);
    Release();
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
    // At least one move, so even a drag of no time arrives at `to`. The usual 0.3 s gives 18
    // moves, the ninth of them halfway.
    const int frames = std::max(1, static_cast<int>(seconds / kFrame));
    Press(from);
    for (int i = 1; i <= frames; ++i) MoveTo(glm::mix(from, to, static_cast<float>(i) / frames));
    Release();
}

void Driver::Type(std::string_view text) {
    GetInput().ReportText(text);
    Step();
}

void Driver::PressKey(Key key) {
    GetInput().ReportKey(key);
    Step();
}

Object* Driver::Find(std::string_view path) const {
    Object* found = nullptr;
    FindLast(mWorld->Roots(), Split(path, '/'), found);
    return found;
}

Object& Driver::At(std::string_view path) const {
    if (Object* found = Find(path)) return *found;
    throw std::runtime_error(fmt::format("nothing active is named \"{}\"", path));
}

void Driver::ExpectError(std::string text) {
    mExpectedErrors.push_back(std::move(text));
}

bool Driver::Logged(std::string_view text) const {
    const std::lock_guard lock(mLogLock);
    return std::ranges::any_of(mLog, [text](const auto& line) { return line.second.find(text) != std::string::npos; });
}

void Driver::CheckLog() {
    constexpr int kMostReported = 40;
    for (const std::string& expected : mExpectedErrors)
        EXPECT_TRUE(Logged(expected)) << "expected in the log: " << expected;
    // Taken only after the loop above, because Logged locks the same mutex and one thread cannot
    // lock a std::mutex twice.
    const std::lock_guard lock(mLogLock);
    int reported = 0;
    for (const auto& [level, message] : mLog) {
        const auto excuses = [&message](const std::string& text) { return message.find(text) != std::string::npos; };
        if (level != LogLevel::Error || std::ranges::any_of(mExpectedErrors, excuses)) continue;
        if (++reported <= kMostReported) ADD_FAILURE() << "error in the log: " << message;
    }
}

}  // namespace wm
