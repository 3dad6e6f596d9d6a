#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace wm {

// What the round mode tells its panel.

/// The rounds of a full match, and so the index of the tie-break.
inline constexpr int kRoundCount = 3;

/// The turn passes to an archer.
struct RoundChangeShoot {
    int mPlayerID = 0;
    std::uint8_t mArrowCount = 0, mArrowMax = 0;
};

struct RoundHit {
    int mPlayerID = 0;
    std::uint8_t mRing = 0;
};

/// The tie-break arrow has landed.
struct RoundFinalHit {
    int mPlayerID = 0;
    float mDistance = 0;
};

struct RoundRings {
    int mPlayerID = 0;
    std::uint8_t mRings = 0;
};

struct RoundSettlement {
    /// The index of the round that has ended.
    std::uint8_t mRoundCount = 0;
    /// The local archer's first.
    std::vector<RoundRings> rings;
};

/// One archer's whole match.
struct RoundGameSettlement {
    int mPlayerID = 0;
    std::uint8_t mTrophy = 0;
    int mRingSum = 0, mArrowSum = 0, mValidArrowSum = 0;
    float mFinalDis = -1;
    std::map<int, int> mRoundScores;
};

}  // namespace wm
