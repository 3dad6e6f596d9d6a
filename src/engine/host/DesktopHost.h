#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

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
/// $XDG_DATA_HOME/<name>, or ~/.local/share/<name> when that is unset or relative; without $HOME, the user's home
/// folder. Throws, with one line for the user, when there is no home folder.
std::filesystem::path DefaultDataFolder(std::string_view name);

/// Shows the text in a box of its own until the user closes it, when there is a display to show it on.
void ShowAlert(std::string_view title, std::string_view text);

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
