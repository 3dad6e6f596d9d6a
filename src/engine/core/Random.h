#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace wm {

/// A seeded random source (SplitMix64) whose draws are the same on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed) : mState(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = mState += 0x9E3779B97F4A7C15;
        z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
        z = (z ^ z >> 27) * 0x94D049BB133111EB;
        return z ^ z >> 31;
    }

    /// From `low` up to but excluding `high`; `low` when `high` is not above it.
    int Int(int low, int high) {
        if (high <= low) return low;
        return static_cast<int>(low + static_cast<std::int64_t>(Next() % (std::int64_t{high} - low)));
    }

    /// From `low` to `high`, both included.
    float Float(float low = 0, float high = 1) {
        constexpr std::uint64_t kSteps = (1 << 24) - 1;
        return low + (high - low) * (static_cast<float>(Next() & kSteps) / kSteps);
    }

    template <class List>
    void Shuffle(List& list) {
        using std::swap;
        for (int i = static_cast<int>(std::size(list)); i > 1; --i) swap(list[i - 1], list[Int(0, i)]);
    }

private:
    std::uint64_t mState;
};

}  // namespace wm
