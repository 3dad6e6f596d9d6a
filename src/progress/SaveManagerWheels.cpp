// The part of the profile that keeps the four luck wheels.

#include <fmt/ranges.h>

#include "config/reader/TextValues.h"
#include "config/tables/ConstConfig.h"
#include "config/tables/ExConfig.h"
#include "config/tables/WheelTables.h"
#include "progress/SaveManager.h"
#include "progress/profile/Keys.h"
#include "progress/profile/Stored.h"

namespace wm {
namespace {

// Length of the placeholder list of zeros. A drawn list has the length that `PrizeCount` gives.
constexpr int kUndrawnSlots = 8;

/// "101_107_103"
std::optional<std::vector<int>> ParseIds(std::string_view text) {
    std::vector<int> ids;
    for (std::string_view id : Split(text, '_')) {
        // `emplace_back` adds a 0 and hands it to `TryParse` to fill. One bad id rejects the whole
        // list: "101_x_103" gives nothing.
        if (!TryParse(id, ids.emplace_back())) return std::nullopt;
    }
    return ids;
}

int PrizeCount(int wheel) {
    const ConstConfigData& config = ConstConfig::mData();
    // In the order of the wheel numbers, 1 to 4; any other number makes `at` throw.
    const std::array counts{config.turnplateFreePrizeNumber, config.turnplateDiamonPrizeNumber,
                            config.turnplateCost199PrizeNumber, config.turnplateCost499PrizeNumber};
    return counts.at(wheel - 1);
}

}  // namespace

void SaveManager::LoadWheels() {
    mRvWatchCount = Stored::Count(Keys::kFreeSpinsUsed);
    mDiaFreeCount = Stored::Count(Keys::kFreeDiamondSpins);
    mFreeWheelTime = Stored::Date(Keys::kLastFreeSpin).value_or(DateTime{});
    mWheelOpenDate = Stored::Date(Keys::kWheelOpenDate).value_or(DateTime{});

    // Done before the early return, so every wheel has a list even when nothing is stored.
    mWheelRewards.fill(std::vector(kUndrawnSlots, 0));
    const std::string text = GetPrefs().GetString(Keys::kWheelRewards);
    if (text.empty()) return;
    auto lists = Split(text, '|');
    // Missing lists become empty parts and surplus ones are dropped, so the loop can index all
    // four.
    lists.resize(kWheelCount);
    for (int wheel = 0; wheel < kWheelCount; ++wheel) {
        if (auto ids = ParseIds(lists[wheel])) {
            mWheelRewards[wheel] = std::move(*ids);
        } else {
            // Only this wheel keeps its zeros; the others still load.
            Stored::ReportGarbled(Keys::kWheelRewards);
        }
    }
}

void SaveManager::SetWheelReward(int wheel, std::vector<int> ids) {
    mWheelRewards.at(wheel - 1) = std::move(ids);
    SaveLuckyWheelReward();
}

// Stores all four wheels as one text that `LoadWheels` takes apart again: {101, 107} and {203,
// 204} begin it as "101_107|203_204".
void SaveManager::SaveLuckyWheelReward() {
    std::vector<std::string> lists;
    lists.reserve(mWheelRewards.size());
    for (const auto& ids : mWheelRewards) lists.push_back(fmt::to_string(fmt::join(ids, "_")));
    GetPrefs().SetString(Keys::kWheelRewards, fmt::to_string(fmt::join(lists, "|")));
}

// Shuffles all ids of the wheel and keeps the first `count`, so no table row is drawn twice. From
// 12 rows and a count of 8, 4 are left out.
void SaveManager::DrawWheelReward(int wheel) {
    std::vector<int> ids;
    for (const TurnplateRewardData* prize : TurnplateRewardC::OfWheel(wheel)) ids.push_back(prize->id);
    const int count = PrizeCount(wheel);
    // Leaves the previous list in place and stored, and keeps `resize` from padding with zeros.
    if (count <= 0 || std::ssize(ids) < count) return;
    GetRandom().Shuffle(ids);
    ids.resize(count);
    SetWheelReward(wheel, std::move(ids));
}

// Each successful draw stores the text anew; a wheel with too few rows does not stop the others.
void SaveManager::SetWheelRewardInTheFirstTime() {
    for (int wheel = 1; wheel <= kWheelCount; ++wheel) DrawWheelReward(wheel);
}

void SaveManager::SetFreeWheelRvWatchCount() {
    GetPrefs().SetInt(Keys::kFreeSpinsUsed, ++mRvWatchCount);
}

void SaveManager::FreeWheelRvWatchCountClear() {
    GetPrefs().SetInt(Keys::kFreeSpinsUsed, mRvWatchCount = 0);
}

// With a limit of 3, the third counted spin makes this false until the count is cleared.
bool SaveManager::GetHaveFreeWheel() const {
    return mRvWatchCount < ExConfig::mData().freeTurnPlateTimes;
}

void SaveManager::SaveFreeWheelTimeCount(DateTime time) {
    Stored::SetDate(Keys::kLastFreeSpin, mFreeWheelTime = time);
    FreeWheelSuccessAction();
}

// Keeps only the day; the time of day is dropped from both the field and the store.
void SaveManager::SaveWheelOpenDate(DateTime time) {
    Stored::SetDate(Keys::kWheelOpenDate, mWheelOpenDate = time.Date());
}

void SaveManager::AddOneChanceToTheDiamondWheel(int count) {
    GetPrefs().SetInt(Keys::kFreeDiamondSpins, mDiaFreeCount += count);
}

}  // namespace wm
