/*
 * Keeps a running record for each versus field in a map and mirrors it in the key-value store as
 * text joined with "|". Asking for a field loads its record once and caches it; a finished match
 * then updates the cached record and writes the whole of it back. Two templates do this work for
 * both kinds of record, which differ in their averages, their text layout and the start of their
 * key.
 */
#include "progress/profile/VersusStorage.h"

#include <cmath>

#include "config/DebugLog.h"
#include "config/reader/TextValues.h"
#include "progress/profile/Stored.h"

namespace wm {
namespace {

constexpr std::string_view kRushKey = "PvpLimitStorage";
constexpr std::string_view kRoundKey = "PvpRoundStorage";

/// The rival plans an arrow for each one of the player's, so an absurd average must not reach it.
bool IsAverage(float value) {
    // NaN fails both comparisons, so it is refused along with negative and oversized values.
    constexpr float kLargest = 10'000;
    return value >= 0 && value <= kLargest;
}

// Reads the store only on the first request for a field; later ones get the cached entry. The
// reference stays valid while other fields are added, because a map does not move its elements,
// and it shows later matches too.
template <class Info>
const Info& Fetch(std::map<int, Info>& cache, std::string_view keyStart, int stageId) {
    const auto [entry, isNew] = cache.try_emplace(stageId);
    Info& info = entry->second;
    if (isNew) {
        const std::string key = fmt::format("{}{}", keyStart, stageId);
        const std::string text = GetPrefs().GetString(key);
        // A rejected text is replaced by a fresh record, and it is reported only if there was one,
        // so a field never played stays silent.
        if (!info.DeCode(text) || !Stored::IsCount(info.mPlaySum) || !Stored::IsCount(info.mWinCount)) {
            if (!text.empty()) Stored::ReportGarbled(key);
            info.Init(stageId);
        }
    }
    info.OutputInfo();
    return info;
}

// Looks the field up without inserting it: a blank entry made here would be saved over the history
// in the store. The scores form a trailing pack so that they can be deduced, yet `ProcessInfo`
// takes them before the result.
template <class Info, class... Scores>
void Record(std::map<int, Info>& cache, std::string_view keyStart, std::string_view logTag, int stageId, bool isWin,
            Scores... scores) {
    const auto entry = cache.find(stageId);
    if (entry == cache.end()) return;
    entry->second.ProcessInfo(scores..., isWin);
    GetPrefs().SetString(fmt::format("{}{}", keyStart, stageId), entry->second.EnCode());
    DebugLog("{}《战斗结束》       本局ID：{}    | 胜负：{}  |战斗数据：", logTag, stageId, isWin);
    entry->second.OutputInfo();
}

}  // namespace

void FieldStorageOffLineInfoBase::CountMatch(bool isWin) {
    ++mPlaySum;
    if (isWin) ++mWinCount;
}

void FieldStorageOffLineInfoBase::OutputInfo(std::string_view averages) const {
    // The factor 100.0 keeps the division out of whole numbers: 1 win in 3 matches prints 33.33%.
    const std::string rate = mWinCount > 0 ? fmt::format("{:.2f}%", 100.0 * mWinCount / mPlaySum) : "0%";
    DebugLog("Field {}: {} matches, {}, {} won ({})", mStageId, mPlaySum, averages, mWinCount, rate);
}

// Resets every value first, so nothing that a failed `DeCode` left behind survives.
void PvpLimitStorageInfo::Init(int id) {
    *this = {};
    mStageId = id;
}

void PvpLimitStorageInfo::ProcessInfo(int ringSum, int arrowSum, bool isWin) {
    // Both averages must be updated before `CountMatch`, because `Averaged` takes the latest value
    // alone while `mPlaySum` is still 0. Ring totals of 80, 60 and 90 give averages of 80, 70 and
    // 80.
    mRing = Averaged(mRing, static_cast<float>(ringSum));
    mArrow = Averaged(mArrow, static_cast<float>(arrowSum));
    CountMatch(isWin);
}

std::string PvpLimitStorageInfo::EnCode() const {
    // The order must match `DeCode`, since the parts carry no names.
    return fmt::format("{0}|{1}|{2}|{3}|{4}", mStageId, mPlaySum, FormatDecimal(mRing), FormatDecimal(mArrow),
                       mWinCount);
}

bool PvpLimitStorageInfo::DeCode(std::string_view text) {
    return ParseParts(text, '|', mStageId, mPlaySum, mRing, mArrow, mWinCount) && IsAverage(mRing) && IsAverage(mArrow);
}

void PvpLimitStorageInfo::OutputInfo() const {
    FieldStorageOffLineInfoBase::OutputInfo(fmt::format("{} rings with {} arrows", mRing, mArrow));
}

void PvpRoundStorageInfo::Init(int id) {
    *this = {};
    mStageId = id;
}

void PvpRoundStorageInfo::ProcessInfo(float ring, bool isWin) {
    // A match without a scoring arrow has no average, and must not spoil the record.
    if (std::isfinite(ring)) mRing = Averaged(mRing, ring);
    CountMatch(isWin);
}

std::string PvpRoundStorageInfo::EnCode() const {
    // The offset is a byte, which fmt prints as a number and not as a character. It follows the
    // win count here, so the two kinds of record cannot read each other's layout. No match changes
    // it.
    return fmt::format("{0}|{1}|{2}|{3}|{4}", mStageId, mPlaySum, FormatDecimal(mRing), mWinCount, mRingOffset);
}

bool PvpRoundStorageInfo::DeCode(std::string_view text) {
    return ParseParts(text, '|', mStageId, mPlaySum, mRing, mWinCount, mRingOffset) && IsAverage(mRing);
}

void PvpRoundStorageInfo::OutputInfo() const {
    FieldStorageOffLineInfoBase::OutputInfo(fmt::format("{} rings an arrow, offset {}", mRing, mRingOffset));
}

const PvpLimitStorageInfo& PvpLimitFiledStorage::GetPlayerPvpLimitInfo(int stageId) {
    return Fetch(mPvpFiledInfo, kRushKey, stageId);
}

void PvpLimitFiledStorage::SetPvpLimitStorage(int stageId, int ringSum, int arrowSum, bool isWin) {
    Record(mPvpFiledInfo, kRushKey, "[PVP]", stageId, isWin, ringSum, arrowSum);
}

const PvpRoundStorageInfo& PlayerRoundFiledStorage::GetPlayerPvpLimitInfo(int stageId) {
    return Fetch(mPvpRoundFiledInfo, kRoundKey, stageId);
}

void PlayerRoundFiledStorage::SetPvpRoundStorage(int stageId, float ringSum, bool isWin) {
    Record(mPvpRoundFiledInfo, kRoundKey, "", stageId, isWin, ringSum);
}

}  // namespace wm
