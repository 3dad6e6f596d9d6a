#pragma once

#include <filesystem>
#include <memory>

#include "engine/host/Host.h"

namespace wm {

/// The Linux desktop as the game's device.
class DesktopHost : public Host {
public:
    DesktopHost();
    ~DesktopHost() override;

    TimeSpan UnixTime() const override;
    TimeSpan UtcOffset() const override;
    bool IsReachable() const override;
    void OpenLink(std::string_view address) override;
    std::string Clipboard() const override;
    SoundOutput* Sound() override { return mSound.get(); }
    DeviceInfo Describe() const override;

private:
    std::unique_ptr<SoundOutput> mSound;
};

/// The baked assets, found from where the program lies.
std::filesystem::path FindResourceFolder();
/// $XDG_DATA_HOME/<name>.
std::filesystem::path DefaultDataFolder(std::string_view name);

/// Holds a data folder for this process alone, making it if need be.
class FolderLock {
public:
    /// Throws, with one line for the user, when the folder cannot be written or another process holds it.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int mDescriptor;
};

}  // namespace wm
