/*
 * Plays one scripted session of the game and reports what it costs: frame figures for five
 * stretches of play, the stage's load time, peak memory and start-up. One Driver runs the game,
 * and the meter and the archer both work on it, so each scene starts in the state the last one
 * left. Figures pass from Meter through ToJson into one report, which main prints as JSON or as
 * plain lines.
 */
#include <sys/resource.h>

#include <nlohmann/json.hpp>

#include "Meter.h"
#include "StartUp.h"
#include "battle/archer/PlayerAuthority.h"
#include "battle/modes/ModelBase.h"
#include "battle/shot/ArrowLogic.h"
#include "config/stages/StageDataManager.h"
#include "engine/core/Text.h"
#include "frame/GameDataCenter.h"
#include "frame/GameMain.h"
#include "progress/SaveManager.h"
#include "support/Archer.h"

namespace wm {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kUsualFrames = 600, kWarmUpFrames = 20;
/// The meadow is the world with the most triangles, and this its fullest stage.
constexpr int kHeaviestStage = 1120;
/// A spin lasts seven seconds.
constexpr int kMostSpinFrames = 360;

// Keeps two decimals: 1.23456 becomes 123.456, then 123, then 1.23.
double Rounded(double value) {
    return std::round(value * 100) / 100;
}

Json ToJson(const Measurement& measured) {
    return {{"cpu_ms_p99", Rounded(measured.cpuMsP99)},
            {"draw_calls", measured.drawCalls},
            {"triangles", measured.triangles},
            {"fps", std::lround(measured.fps)},
            {"allocations", measured.allocations}};
}

/// Plays the scenes to be measured, one after another, in one run of the game.
class Bench {
public:
    /// Without high quality, it draws as the settings' switch turned off does.
    Bench(int frames, bool isHighQuality) : mFrames(frames) {
        // The members are built before this body runs, so the game is already in its lobby when
        // the setting changes, but no frame has been counted yet.
        if (!isHighQuality) Profile().SetSetting_HighQuality(false);
    }

    // The order is part of the script: the wheel is tapped in the lobby, LoadStage leaves it for a
    // battle, and the last three scenes shoot in that battle.
    Json Run() {
        Json report;
        report["home"] = ToJson(Steady(mFrames));
        report["wheel"] = ToJson(SpinningWheel());
        report["stage_load_ms"] = Rounded(1000 * LoadStage());
        report["aiming"] = ToJson(Aiming());
        report["flight"] = ToJson(Flights());
        report["times_real_time"] = std::lround(SpeedWithoutDrawing());
        return report;
    }

    const std::filesystem::path& DataFolder() const { return mGame.DataFolder(); }

private:
    // Warm-up frames leave no entry in the meter, so FrameCount starts from zero here as long as
    // the scene before ended with Take.
    Measurement Steady(int frames) {
        mMeter.WarmUp(kWarmUpFrames);
        while (mMeter.FrameCount() < frames) mMeter.Frame();
        return mMeter.Take();
    }

    Measurement SpinningWheel() {
        for (const char* button : {"BtnLuckWheel", "pkUILuckWheelPanel/BtnPlay"}) {
            mGame.Tap(button);
            mGame.Wait(0.5f);
        }
        // At 60 frames a second, the half-second wait, 20 warm-up frames and 360 counted ones make
        // 410, just inside the spin's 420.
        const Measurement measured = Steady(std::min(mFrames, kMostSpinFrames));
        // Lets the spin end outside the meter, before the next scene leaves the lobby.
        mGame.Wait(10);
        return measured;
    }

    /// With so much to shoot for, and to shoot with, that the battle outlasts the measuring.
    double LoadStage() {
        // The stage is read and changed before the watch starts, so the time covers only the way
        // from the resource loading state to BattleDataInit.
        const std::shared_ptr<NewStageData> stage = StageDataManager::LoadStageData(kHeaviestStage);
        if (!stage) throw std::runtime_error("cannot load the stage to measure");
        stage->mModleType = ModelType::PveNormal;
        stage->Condition = stage->NeedScore3 = 9999;
        GameDataCenter::Instance()->SetCurStageData(stage);

        const Stopwatch watch;
        GameMain::Instance()->ChangeState(EGameStateType::BattleResourceLoading);
        mGame.WaitForState(EGameStateType::BattleDataInit);
        return watch.Seconds();
    }

    Measurement Aiming() {
        mGame.WaitForState(EGameStateType::Gameing);
        mArcher.WaitUntilReady();
        mArcher.Draw();
        // The bow stays drawn from here until the measuring is over; the shot itself is not
        // counted.
        mGame.Wait(2);
        const Measurement measured = Steady(mFrames);
        mArcher.Release();
        mArcher.WaitForHit();
        return measured;
    }

    // Counts only frames in which an arrow flies. The first flight is all warm-up and leaves the
    // count at zero. The count is checked between arrows, so it can overshoot: at 70 frames a
    // flight, 600 wanted frames become 630.
    Measurement Flights() {
        for (bool isFirst = true; mMeter.FrameCount() < mFrames; isFirst = false) {
            mArcher.WaitUntilReady();
            mArcher.Draw();
            // Taken before the release, so that the loop follows this arrow whichever one becomes
            // current afterwards.
            const Handle arrow = mArcher.Model().CurAuthority()->CurLifeArrow();
            mArcher.Release();
            while (arrow->CurArrowStage() == ArrowState::Fly) isFirst ? mMeter.WarmUp(1) : mMeter.Frame();
        }
        return mMeter.Take();
    }

    // Game seconds passed for each real second: 60 game seconds played in half a second give 120.
    // The shots bypass mMeter, and with it the renderer.
    double SpeedWithoutDrawing() {
        constexpr int kShots = 20;
        const double before = mGame.GetWorld().RealTime();
        const Stopwatch watch;
        for (int shot = 0; shot < kShots; ++shot) mArcher.Miss();
        return (mGame.GetWorld().RealTime() - before) / watch.Seconds();
    }

    // Called while mMeter is being initialised, so that the lobby has run for two seconds before
    // the meter builds its window and renderer.
    static Driver& InLobby(Driver& game) {
        game.StartInLobby().Wait(2);
        return game;
    }

    int mFrames;
    // Must stay above mMeter, which keeps a reference to it: members are built in this order and
    // destroyed in reverse.
    Driver mGame;
    Meter mMeter{InLobby(mGame)};
    Archer mArcher{mGame};
};

long PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives the peak in kilobytes, so 512000 becomes 500.
    return usage.ru_maxrss / 1024;
}

Json Measure(int frames, bool isHighQuality) {
    Bench bench(frames, isHighQuality);
    Json report = bench.Run();
    report["peak_memory_mb"] = PeakMegabytes();
    const StartUpTimes start = MeasureStartUp(bench.DataFolder() / "start-up");
    report["first_picture_s"] = Rounded(start.firstPicture);
    report["usable_lobby_s"] = Rounded(start.usableLobby);
    return report;
}

void PrintPlainly(const Json& report) {
    for (const auto& [name, value] : report.items()) {
        fmt::print("{:<16}", name);
        // Iterating over a plain number yields it once with an empty name, so single figures and
        // groups share this loop.
        for (const auto& [figure, number] : value.items())
            fmt::print("  {}{}{}", figure, figure.empty() ? "" : " ", number.dump());
        fmt::print("\n");
    }
}

}  // namespace
}  // namespace wm

int main(int argc, char** argv) try {
    bool json = false, isHighQuality = true;
    int frames = wm::kUsualFrames;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        json |= option == "--json";
        isHighQuality &= option != "--plain";
        // A missing or unreadable number becomes 0, which the next check turns into the usage
        // message.
        if (option == "--frames") frames = i + 1 < argc ? wm::ParseInt(argv[++i]).value_or(0) : 0;
        if (frames <= 0 || (option != "--json" && option != "--frames" && option != "--plain"))
            throw std::runtime_error("usage: windmark_bench [--json] [--plain] [--frames N]");
    }
    const wm::Json report = wm::Measure(frames, isHighQuality);
    json ? fmt::print("{}\n", report.dump(2)) : wm::PrintPlainly(report);
} catch (const std::exception& error) {
    fmt::print(stderr, "windmark_bench: {}\n", error.what());
    return 1;
}
