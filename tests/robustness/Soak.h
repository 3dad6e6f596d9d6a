#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>

/// How long the robustness tests run, and with which dice; see docs/robustness.md.
namespace wm::Soak {

inline int Variable(const char* name, int absent) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : absent;
}

/// `usual`, or the percentage of `full` that WINDMARK_SOAK asks for.
inline int Length(int usual, int full) {
    return std::max(usual, static_cast<int>(std::int64_t{full} * Variable("WINDMARK_SOAK", 0) / 100));
}

inline std::uint64_t Seed() {
    return Variable("WINDMARK_SEED", 1);
}

}  // namespace wm::Soak
