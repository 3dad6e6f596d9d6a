#pragma once

#include <sys/resource.h>

#include <csignal>

namespace wm {

/// While it lives, no file of this process can grow: to the store, a disk that is full. Reading, and the files as
/// they are, stay untouched. A small file system of its own would be closer still, but mounting one takes privileges
/// that a test cannot count on.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &mBefore);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit full{0, mBefore.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { Free(); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    void Free() { setrlimit(RLIMIT_FSIZE, &mBefore); }

private:
    rlimit mBefore{};
};

}  // namespace wm
