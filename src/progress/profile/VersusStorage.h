#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

/// How the player usually does on each versus field; the computer opponent plans its play from it.
namespace wm {

struct FieldStorageOffLineInfoBase {
    int mStageId = 0;
    int mPlaySum = 0;
    int mWinCount = 0;

protected:
    /// The latest match always weighs one half.
    float Averaged(float average, float latest) const { return mPlaySum == 0 ? latest : (average + latest) / 2; }
    void CountMatch(bool isWin);
    void OutputInfo(std::string_view averages) const;
};

struct PvpLimitStorageInfo : FieldStorageOffLineInfoBase {
    float mRing = 0;   ///< The ring total of a match.
    float mArrow = 0;  ///< The scoring arrows of a match.

    void Init(int id);
    void ProcessInfo(int ringSum, int arrowSum, bool isWin);
    std::string EnCode() const;
    bool DeCode(std::string_view text);
    void OutputInfo() const;
};

struct PvpRoundStorageInfo : FieldStorageOffLineInfoBase {
    float mRing = 0;  ///< The ring of a scoring arrow.
    std::uint8_t mRingOffset = 0;

    void Init(int id);
    void ProcessInfo(float ring, bool isWin);
    std::string EnCode() const;
    bool DeCode(std::string_view text);
    void OutputInfo() const;
};

/// A match counts only on a field whose record was asked for in this run.
class PvpLimitFiledStorage {
public:
    const PvpLimitStorageInfo& GetPlayerPvpLimitInfo(int stageId);
    void SetPvpLimitStorage(int stageId, int ringSum, int arrowSum, bool isWin);

private:
    std::map<int, PvpLimitStorageInfo> mPvpFiledInfo;
};

class PlayerRoundFiledStorage {
public:
    const PvpRoundStorageInfo& GetPlayerPvpLimitInfo(int stageId);
    /// `ringSum` is the match's rings divided by its scoring arrows.
    void SetPvpRoundStorage(int stageId, float ringSum, bool isWin);

private:
    std::map<int, PvpRoundStorageInfo> mPvpRoundFiledInfo;
};

}  // namespace wm
