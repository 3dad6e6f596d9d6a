#pragma once

#include <cstdint>
#include <map>
#include <memory>

namespace wm {

inline constexpr int kLocalPlayerID = 1;
inline constexpr int kComputerPlayerID = -1;

/// What one archer has done in a battle. Each mode keeps a kind of its own.
struct PlayerBattleDataBase {
    int mPlayerID = 0;
    int mCurRingTotal = 0;
    /// The last arrow's.
    int mCurRing = 0;

    virtual ~PlayerBattleDataBase() = default;
    void Init(int playerID) { mPlayerID = playerID; }
    int PlayerID() const { return mPlayerID; }
};

/// Shared, since the result is still shown after the battle has been cleared.
using BattleRecord = std::shared_ptr<PlayerBattleDataBase>;

/// What ended a stage that may have fallen short of its goal.
enum class StageEnd : std::uint8_t { Played, OutOfArrows, OutOfTime, HostageHit, ZombieThrough };

/// What the records of the stage modes have in common.
struct PB_pveData : PlayerBattleDataBase {
    int mUseArrowSum = 0;
    StageEnd mEnd = StageEnd::Played;
};

struct PB_pveNormalData : PB_pveData {
    int mResidueArrowCount = 0;
};

struct PB_pveLimitData : PB_pveData {};

struct PB_pveHostageData : PB_pveData {
    /// Every armed figure has fallen, and no hostage. Set at the settlement.
    bool mIsWin = false;
};

struct PB_pveZombieData : PB_pveData {};

struct PB_LimitData : PlayerBattleDataBase {
    /// The arrows that scored.
    int mArrowSum = 0;
};

/// The round mode leaves `mCurRingTotal` at 0 and counts in `mRingSum`.
struct PB_RoundData : PlayerBattleDataBase {
    std::uint8_t mCurRound = 0;
    /// The archer's turns in this round.
    std::uint8_t mCurArrow = 0;
    /// All the arrows that landed, and those that scored.
    std::uint8_t mArrowCoumt = 0, mValidArrowCount = 0;
    int mRingSum = 0;
    std::uint8_t mTrophy = 0;
    /// The tie-break arrow's distance from the centre, or -1.
    float mFianlDis = -1;
    /// The rings of each round, by its index.
    std::map<int, int> mRounds;
    bool mIsWin = false;
};

}  // namespace wm
