#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <source_location>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/render/frame/FrameStats.h"
#include "engine/scene/Component.h"
#include "engine/scene/Templates.h"
#include "frame/EGameStateType.h"
#include "support/TestHost.h"

namespace wm {

/// Runs the real game in a test, with a data folder of its own, at 60 frames a second and as fast as it can.
/// An error in the log fails the test unless it was expected. What cannot be done throws, which ends the test.
class Driver {
public:
    static constexpr float kFrame = 1.f / 60;

    Driver();
    ~Driver();

    // What the next Start uses.
    Settings settings;
    TestHost host;
    Vec2 screenSize{1080, 1920};
    std::uint64_t seed = 1;
    const std::filesystem::path& DataFolder() const { return mDataFolder; }

    /// Starts a world with a scene of "Scenes/"; an empty name gives an empty world.
    Driver& Start(std::string_view scene = "game");
    /// Starts the game without its tutorial, and steps until the lobby is at rest. Nothing covers the home page: the
    /// guide to the adventure counts as seen, and the daily pop-ups are held back by `ForcedPopupManager::TempClose`.
    Driver& StartInLobby();
    void Quit();
    /// Quits and starts the same scene on the same data folder.
    void Restart();
    World& GetWorld() const { return *mWorld; }
    /// Makes objects from a template text.
    Object& Make(std::string_view xml, Object* parent = nullptr);

    void Step(int frames = 1);
    void Wait(float seconds);
    /// Steps until the condition holds, for at most `seconds` of real time as the game sees it.
    void WaitUntil(const std::function<bool()>& condition, float seconds = 30,
                   std::source_location where = std::source_location::current());
    /// For what another thread brings about: the limit is in seconds of the wall clock.
    void WaitForWorker(const std::function<bool()>& condition, float seconds = 30,
                       std::source_location where = std::source_location::current());
    void WaitForState(EGameStateType state, float seconds = 30,
                      std::source_location where = std::source_location::current());
    void MoveClock(TimeSpan span) { host.now = host.now + span; }

    // Fingers, in screen pixels. Each call steps the frames that it needs.
    void Press(Vec2 point, int finger = 0);
    void MoveTo(Vec2 point, int finger = 0);
    void Release(int finger = 0);
    void TapAt(Vec2 point);
    void Drag(Vec2 from, Vec2 to, float seconds = 0.3f);
    void Type(std::string_view text);
    void PressKey(Key key);

    /// The active object with that name, or null. "pkUISettings/BtnClose" is a BtnClose anywhere below a pkUISettings;
    /// a pooled object answers to its template's bare name. Of several, the one latest in the tree.
    Object* Find(std::string_view path) const;
    Object& At(std::string_view path) const;
    /// The first running component of that type, or null.
    template <class T>
    T* FindComponent() const {
        for (Object* root : mWorld->Roots()) {
            for (T* component : root->GetAllInChildren<T>()) {
                if (component->IsRunning()) return component;
            }
        }
        return nullptr;
    }

    // The interface, by the paths that Find takes.
    /// Taps the object with a finger. Throws when it is not shown, or when something else would take the tap.
    void Tap(std::string_view path);
    void Tap(Object& object);
    /// Whether a finger can reach the object now.
    bool CanTap(std::string_view path) const;
    /// What the label on the object, or else the first shown one below it, reads; without tags.
    std::string TextOf(std::string_view path) const;
    /// Active, and neither scaled to nothing, faded out, masked away nor off screen.
    bool IsShown(std::string_view path) const;
    /// The middle of its rectangle on the screen.
    Vec2 CenterOf(std::string_view path) const;

    // Pictures, half as wide as the screen's pixels unless `pictureScale` says otherwise. The first opens a GL context.
    float pictureScale = 0.5f;
    FrameStats Draw();
    Texture Picture();
    /// Makes the folder too.
    void SavePicture(const std::filesystem::path& file);

    /// Lets errors that contain the text pass, and fails the test if none comes.
    void ExpectError(std::string text);
    /// Whether any line of the log so far contains the text.
    bool Logged(std::string_view text) const;

private:
    struct Display;

    void CheckLog();

    std::filesystem::path mDataFolder;
    std::string mScene;
    mutable std::mutex mLogLock;
    std::vector<std::pair<LogLevel, std::string>> mLog;
    std::vector<std::string> mExpectedErrors;
    LogListener mListener;
    std::vector<Vec2> mFingers;
    std::shared_ptr<Display> mDisplay;
    std::unique_ptr<World> mWorld;
};

}  // namespace wm
