/*
 * Answers the engine's questions about the machine through SDL, POSIX and OpenGL, and finds and
 * guards the folders the game uses. The sound device is opened with the host and lives as long as
 * it; the other answers are asked of the system afresh at each call. The data folder comes from
 * the environment first and the user database last, and a FolderLock keeps a second process out of
 * it for as long as the object lives.
 */
#include "engine/host/DesktopHost.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <optional>
#include <vector>

#include "engine/audio/SoundOutput.h"
#include "engine/core/Log.h"

namespace wm {

DesktopHost::DesktopHost() : mSound(SoundOutput::OpenDevice()) {}
DesktopHost::~DesktopHost() = default;

TimeSpan DesktopHost::UnixTime() const {
    using namespace std::chrono;
    return {duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count()};
}

TimeSpan DesktopHost::UtcOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff counts seconds east of UTC with daylight saving included, so two hours ahead is
    // 7200.
    return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

/// A server on this machine counts, so any running interface does.
bool DesktopHost::IsReachable() const {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool running = false;
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next) running |= (each->ifa_flags & IFF_RUNNING) != 0;
    freeifaddrs(interfaces);
    return running;
}

void DesktopHost::OpenLink(std::string_view address) {
    if (SDL_OpenURL(std::string(address).c_str()) != 0) Log::Warning("Could not open {}: {}", address, SDL_GetError());
}

DeviceInfo DesktopHost::Describe() const {
    utsname system{};
    uname(&system);
    GLint maxTextureSize = 0;
    // OpenGL can be asked only while a context is current; before that the size is reported as 0.
    if (SDL_GL_GetCurrentContext()) glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize);
    return {.model = system.machine,
            .name = system.nodename,
            .kind = "Desktop",
            .processor = fmt::format("{} x {}", system.machine, SDL_GetCPUCount()),
            .system = fmt::format("{} {}", system.sysname, system.release),
            .graphics = "OpenGL ES 3.0",
            .memoryMegabytes = SDL_GetSystemRAM(),
            .maxTextureSize = maxTextureSize};
}

std::string DesktopHost::Clipboard() const {
    // SDL allocates the text, so SDL_free must release it.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

std::filesystem::path FindResourceFolder() {
    // canonical follows the link to the real program. The first parent_path drops its name and the
    // second its folder: /opt/game/bin/wm leads to /opt/game/assets/Resources.
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "assets" / "Resources";
}

namespace {

/// The variable's value; none when it is unset or empty.
std::optional<std::filesystem::path> Variable(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? std::optional<std::filesystem::path>(value) : std::nullopt;
}

std::filesystem::path HomeFolder() {
    if (auto home = Variable("HOME")) return *home;
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when it has no suggestion. Either size is only a start, since the loop
    // below doubles it while the entry does not fit.
    std::vector<char> room(suggested > 0 ? suggested : 4096);
    passwd entry{};
    passwd* found = nullptr;
    while (getpwuid_r(getuid(), &entry, room.data(), room.size(), &found) == ERANGE) room.resize(room.size() * 2);
    // A user without an entry is no error to getpwuid_r; it just leaves `found` null.
    if (!found || !*entry.pw_dir)
        throw std::runtime_error("HOME is not set and the user database names no home folder; --data-dir gives one");
    // pw_dir points into `room`, so the path must be built before this function returns.
    return entry.pw_dir;
}

}  // namespace

std::filesystem::path DefaultDataFolder(std::string_view name) {
    // A relative path in the variable is not to be used.
    if (auto data = Variable("XDG_DATA_HOME"); data && data->is_absolute()) return *data / name;
    return HomeFolder() / ".local" / "share" / name;
}

void ShowAlert(std::string_view title, std::string_view text) {
    // Without a display, SDL would try helpers that complain on the terminal.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, std::string(title).c_str(), std::string(text).c_str(), nullptr);
}

FolderLock::FolderLock(const std::filesystem::path& folder) {
    // Not looked at, because if the folder could not be made, the open below fails too and its
    // errno goes into the message.
    std::error_code reportedByOpen;
    std::filesystem::create_directories(folder, reportedByOpen);
    // O_CLOEXEC keeps programs started by the game from inheriting the descriptor, which would
    // hold the lock after the game has ended.
    mDescriptor = open((folder / "lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (mDescriptor < 0) {
        throw std::runtime_error(
            fmt::format("cannot write to the data folder {}: {}", folder.string(), std::strerror(errno)));
    }
    // LOCK_NB makes a held lock fail at once instead of waiting for the other process.
    if (flock(mDescriptor, LOCK_EX | LOCK_NB) != 0) {
        // A destructor does not run for an object whose constructor throws, so the descriptor is
        // closed by hand.
        close(mDescriptor);
        throw std::runtime_error(fmt::format("another copy of the game is using the data folder {}", folder.string()));
    }
}

FolderLock::~FolderLock() {
    // Closing gives up the lock, as the system also does when the process dies. The file itself
    // remains, and its presence alone locks nobody out.
    close(mDescriptor);
}

}  // namespace wm
