/*
 * Runs the built game as a separate process and judges it from outside, by its exit status, its
 * output, and the files and windows it leaves. Program starts it through a shell with the display
 * variables cleared, RunProgram waits for its end, and XServer lends a private display to the test
 * that needs a window. The tests also keep a Driver, which runs the game inside the test process,
 * for its list of settings or for its data folder as scratch space.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <sstream>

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

/// The real program, which lies beside this one, with no display unless the environment names one.
class Program {
public:
    /// `environment` is added to the program's, as `env` takes it; the program starts in `folder`.
    explicit Program(const std::string& arguments, const std::string& environment = "",
                     const std::filesystem::path& folder = ".") {
        // Resolving the link gives the full path of the test's own executable, and only the last
        // part is swapped. The result is therefore absolute and still holds after the `cd` below.
        const std::filesystem::path program = std::filesystem::canonical("/proc/self/exe").replace_filename("windmark");
        // `env` clears variables before it sets any, so a DISPLAY given in `environment` survives.
        // Wayland clients try a default socket in XDG_RUNTIME_DIR even without WAYLAND_DISPLAY,
        // hence the folder that does not exist. The arguments go in unquoted so that the shell
        // splits them; the two paths stand in single quotes and must not contain one.
        const std::string command = fmt::format(
            "cd '{}' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=/nonexistent {} '{}' {} "
            "2>&1",
            folder.string(), environment, program.string(), arguments);
        mPipe = popen(command.c_str(), "r");
    }
    // A copy would close the same pipe a second time.
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() {
        // Null once Finish has run. Otherwise `pclose` waits here for the program to end.
        if (mPipe) pclose(mPipe);
    }

    /// Waits for the end.
    Outcome Finish() {
        std::string output;
        // `c` is an int so that EOF differs from every byte. Reading to the end before closing
        // keeps the program from blocking on a full pipe or dying on a closed one.
        for (int c; (c = std::fgetc(mPipe)) != EOF;) output += static_cast<char>(c);
        // Leaves null for the destructor, so Finish can be called only once.
        const int status = pclose(std::exchange(mPipe, nullptr));
        return {WEXITSTATUS(status), output};
    }

private:
    std::FILE* mPipe;
};

Outcome RunProgram(const std::string& arguments, const std::string& environment = "",
                   const std::filesystem::path& folder = ".") {
    return Program(arguments, environment, folder).Finish();
}

/// The first line that a command prints, if it succeeds.
std::optional<std::string> Ask(const std::string& command) {
    std::FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    for (int c; (c = std::fgetc(pipe)) != EOF && c != '\n';) output += static_cast<char>(c);
    // Reads the rest away, because closing early could kill the command by SIGPIPE and turn its
    // success into a failure.
    while (std::fgetc(pipe) != EOF) {
    }
    // A pipeline has the status of its last command, so a final `grep` that matches nothing gives
    // nullopt.
    return pclose(pipe) == 0 ? std::optional(output) : std::nullopt;
}

/// A display of its own, with no window manager.
class XServer {
public:
    XServer() {
        int ready[2];
        if (pipe(ready) != 0) throw std::runtime_error("no pipe");
        // The server inherits only the writing end, which it needs under its number.
        fcntl(ready[0], F_SETFD, FD_CLOEXEC);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const std::string descriptor = std::to_string(ready[1]);
        const char* const arguments[] = {
            "Xvfb", "-displayfd", descriptor.c_str(), "-screen", "0", "800x600x24", "-nolisten", "tcp", nullptr};
        const int failure =
            posix_spawnp(&mProcess, "Xvfb", &actions, nullptr, const_cast<char* const*>(arguments), environ);
        posix_spawn_file_actions_destroy(&actions);
        // With this copy left open, the read below would never see the end of the pipe if the
        // server died, and would wait forever.
        close(ready[1]);
        // The server writes its number once it takes connections.
        for (char digit; failure == 0 && read(ready[0], &digit, 1) == 1 && digit != '\n';) mName += digit;
        close(ready[0]);
        // Empty both when the spawn failed and when the server ended without writing a number.
        if (mName.empty()) throw std::runtime_error("Xvfb did not start");
        mName.insert(0, ":");
    }
    ~XServer() {
        kill(mProcess, SIGTERM);
        // Reaps the server, so that it is gone before the test goes on.
        waitpid(mProcess, nullptr, 0);
    }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    const std::string& Name() const { return mName; }

    /// The id of the first window of that name to be shown within a minute, if one is.
    std::optional<std::string> AwaitWindow(std::string_view name) const {
        // With no window manager to wrap them, the program's windows are direct children of the
        // root, each listed as its id and then its quoted title.
        const std::string list = fmt::format("DISPLAY={} xwininfo -root -children", mName);
        const std::string title = fmt::format(" \"{}\":", name);
        const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (std::chrono::steady_clock::now() < limit) {
            std::istringstream windows(Ask(list + " | grep -F '" + title + "'").value_or(""));
            // Skips the leading blanks and takes the id. An empty answer yields no word, and the
            // search goes round again.
            if (std::string id; windows >> id) return id;
        }
        return std::nullopt;
    }

private:
    pid_t mProcess = 0;
    std::string mName;
};

TEST(Program, HelpListsEverySettingAndTheScenes) {
    const Outcome help = RunProgram("--help");
    EXPECT_EQ(help.status, 0);
    const Driver game;
    // The names come from the settings themselves, so a new setting is demanded of the help
    // without a change here.
    for (const Settings::Entry& entry : game.settings.All()) EXPECT_THAT(help.output, HasSubstr("--" + entry.name));
    EXPECT_THAT(help.output, HasSubstr("game, kit, socket-test, stage-editor, track-editor, tuning"));
    EXPECT_THAT(RunProgram("--version").output, testing::StartsWith("Windmark 1."));
}

TEST(Program, WhatCannotWorkGivesOneLineAndAFailure) {
    const Driver game;
    const std::string folder = game.DataFolder();
    // Held to the end of the test, so the program finds this folder in use.
    const FolderLock otherCopy(folder + "/taken");
    ASSERT_TRUE(WriteFile(folder + "/bad.toml", "debug = true\nseed = many\n"));

    // The last case has a usable folder and sound arguments, which leaves the absent display as
    // the only complaint.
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

TEST(Program, AStartThatCannotWorkSaysWhyInABoxOnTheDisplay) {
    const Driver game;
    const std::filesystem::path notAFolder = game.DataFolder() / "profile";
    ASSERT_TRUE(WriteFile(notAFolder, ""));
    // Declared before the program, so it is destroyed after it.
    const XServer display;

    Program program("--data-dir " + notAFolder.string(), "DISPLAY=" + display.Name());
    const std::optional<std::string> box = display.AwaitWindow("Windmark");
    ASSERT_TRUE(box) << "no box came";
    // Success gives an empty string rather than nullopt, so this checks the exit status of
    // `xdotool`. The key closes the box, and Finish can then see the program end.
    EXPECT_TRUE(Ask(fmt::format("DISPLAY={} xdotool key --window {} Return 2>/dev/null", display.Name(), *box)));
    const Outcome outcome = program.Finish();
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.output,
              fmt::format("windmark: cannot write to the data folder {}: Not a directory\n", notAFolder.string()));
}

TEST(Program, ARelativeDataHomeIsPassedOverForTheHomeFolder) {
    const Driver game;
    const std::filesystem::path home = game.DataFolder();
    std::filesystem::create_directory(home / "started");
    // The outcome is ignored: with no display the run fails, but the place of its log shows which
    // folder it chose. A relative path would have been resolved in `started`.
    RunProgram("", fmt::format("HOME='{}' XDG_DATA_HOME=relative", home.string()), home / "started");
    EXPECT_TRUE(std::filesystem::exists(home / ".local/share/windmark/windmark.log"));
    EXPECT_FALSE(std::filesystem::exists(home / "started/relative"));
}

}  // namespace
}  // namespace wm
