#include <gmock/gmock.h>
#include <sys/wait.h>

#include "engine/core/Files.h"
#include "engine/host/DesktopHost.h"
#include "support/Driver.h"

namespace wm {
namespace {

using testing::HasSubstr;

struct Outcome {
    int status;
    std::string output;
};

/// Runs the real program, which lies beside this one, with no display.
Outcome RunProgram(const std::string& arguments) {
    const std::filesystem::path program = std::filesystem::canonical("/proc/self/exe").replace_filename("windmark");
    const std::string command =
        fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=/nonexistent '{}' {} 2>&1",
                    program.string(), arguments);
    std::FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    for (int c; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
    const int status = pclose(pipe);
    return {WEXITSTATUS(status), output};
}

TEST(Program, HelpListsEverySettingAndTheScenes) {
    const Outcome help = RunProgram("--help");
    EXPECT_EQ(help.status, 0);
    const Driver game;
    for (const Settings::Entry& entry : game.settings.All()) EXPECT_THAT(help.output, HasSubstr("--" + entry.name));
    EXPECT_THAT(help.output, HasSubstr("game, kit, socket-test, stage-editor, track-editor, tuning"));
    EXPECT_THAT(RunProgram("--version").output, testing::StartsWith("Windmark 1."));
}

TEST(Program, WhatCannotWorkGivesOneLineAndAFailure) {
    const Driver game;
    const std::string folder = game.DataFolder();
    const FolderLock otherCopy(folder + "/taken");
    ASSERT_TRUE(WriteFile(folder + "/bad.toml", "debug = true\nseed = many\n"));

    const std::pair<std::string, const char*> cases[] = {
        {"--nonsense", "there is no option --nonsense; --help lists them"},
        {"--windw 720x1280", "there is no option --windw; --help lists them"},
        {"--window", "--window: 1 required TEXT missing; --help tells how to use it"},
        {"--window 10", "window takes a size"},
        {"--scene ../game", "there is no scene"},
        {"--config " + folder + "/bad.toml", "bad.toml:2: seed takes a whole number"},
        {"--data-dir /proc/nowhere", "cannot write to the data folder"},
        {"--data-dir " + folder + "/taken", "another copy"},
        {"--data-dir " + folder, "display"},
    };
    for (const auto& [arguments, complaint] : cases) {
        const Outcome outcome = RunProgram(arguments);
        EXPECT_EQ(outcome.status, 1) << arguments;
        EXPECT_THAT(outcome.output, HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
    }
}

}  // namespace
}  // namespace wm
