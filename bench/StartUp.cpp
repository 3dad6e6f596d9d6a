/*
 * Starts the game as a child process with an offscreen display and times two lines of its log.
 * Once the lobby line arrives the child is told to quit, which ends its output and so the reading
 * loop.
 */
#include "StartUp.h"

#include <csignal>
#include <cstdio>

#include "Meter.h"

namespace wm {

StartUpTimes MeasureStartUp(const std::filesystem::path& dataFolder) {
    const std::filesystem::path program = std::filesystem::canonical("/proc/self/exe").replace_filename("windmark");
    // The shell prints its own process number, and exec keeps that number for the game, so it is
    // the one to signal later.
    const std::string command = fmt::format(
        "echo $$; SDL_VIDEODRIVER=offscreen exec '{}' --debug --skip-tutorial --window 540x960 --data-dir '{}' 2>&1",
        program.string(), dataFolder.string());

    const Stopwatch watch;
    // On every way out, pclose also waits for the child.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> log(popen(command.c_str(), "r"), pclose);
    int process = 0;
    if (!log || std::fscanf(log.get(), "%d", &process) != 1)
        throw std::runtime_error("cannot start " + program.string());

    StartUpTimes times;
    for (char line[1024]; std::fgets(line, sizeof line, log.get());) {
        if (std::string_view(line).starts_with("The first picture is shown")) times.firstPicture = watch.Seconds();
        if (std::string_view(line).starts_with("The lobby is ready")) {
            times.usableLobby = watch.Seconds();
            kill(process, SIGTERM);
        }
    }
    if (times.usableLobby == 0) throw std::runtime_error("the game ended before its lobby was ready");
    return times;
}

}  // namespace wm
