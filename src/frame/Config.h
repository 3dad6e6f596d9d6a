#pragma once

#include "engine/scene/Singleton.h"

namespace wm {

/// The outcome that an ad request gets in the desktop test mode.
enum class ETestAdsState { Non, HaveRv, HaveInver, NoRvHaveInter, LoadRvSucceed, LoadRvFailed };

/// The developer's switches, taken from the settings and the scene.
class Config : public Singleton<Config> {
public:
    /// Whether the debug logs and features are on; safe to ask before any Config exists.
    static bool IsDebug();
    static const std::string& ServerFileKey();

    /// Reads in seconds but is written in minutes.
    float PrefabLifeTimer() const { return static_cast<float>(mPrefabLifeTimer); }
    void SetPrefabLifeTimer(float minutes) { mPrefabLifeTimer = static_cast<int>(minutes * 60); }

    void Describe(Fields& fields) override;

    bool mDebug = GetSettings().Flag("debug");
    bool mDebugerGUI = GetSettings().Flag("log-console");
    bool mJumpTutorailStage = GetSettings().Flag("skip-tutorial");
    /// How far behind its marker the battle's back wall stands.
    int mBattleWall = 8;
    ETestAdsState mCurTestRvState = static_cast<ETestAdsState>(GetSettings().Int("ad-test-state"));

private:
    int mPrefabLifeTimer = 30;
};

}  // namespace wm
