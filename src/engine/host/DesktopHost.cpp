#include "engine/host/DesktopHost.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/file.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <ctime>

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
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

std::filesystem::path FindResourceFolder() {
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "assets" / "Resources";
}

std::filesystem::path DefaultDataFolder(std::string_view name) {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::filesystem::path(data) / name;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local" / "share" / name;
}

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code reportedByOpen;
    std::filesystem::create_directories(folder, reportedByOpen);
    mDescriptor = open((folder / "lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (mDescriptor < 0) {
        throw std::runtime_error(
            fmt::format("cannot write to the data folder {}: {}", folder.string(), std::strerror(errno)));
    }
    if (flock(mDescriptor, LOCK_EX | LOCK_NB) != 0) {
        close(mDescriptor);
        throw std::runtime_error(fmt::format("another copy of the game is using the data folder {}", folder.string()));
    }
}

FolderLock::~FolderLock() {
    close(mDescriptor);
}

}  // namespace wm
