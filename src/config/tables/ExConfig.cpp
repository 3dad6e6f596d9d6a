#include "config/tables/ExConfig.h"

#include <algorithm>
#include <limits>

#include "config/DebugLog.h"
#include "config/reader/ReadTable.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace wm {
namespace {

struct ValuesInForce {
    ExConfigData data;
    bool isPersistent = false;
};

struct Playable {
    std::string_view key;
    double lowest, highest;
};

constexpr double kAnyCount = std::numeric_limits<int>::max();

/// What the game can be played with. The switches and the kinds of ad take any number.
constexpr Playable kPlayable[] = {
    {"freeInterStageSum", 0, kAnyCount},
    {"evaluateStageSum", 0, kAnyCount},
    {"unlockClassic", 0, kAnyCount},
    {"unlockAdventure", 0, kAnyCount},
    {"unlockRound", 0, kAnyCount},
    {"unlockRush", 0, kAnyCount},
    {"freeTurnPlateTimes", 0, kAnyCount},
    {"freeTurnPlateCd", 0, kAnyCount},
    // Beyond this the strongest wind carries the arrow farther than the sight can be pushed against it.
    {"windCoefficient", 0, 3},
    // Slower, an arrow hangs in the air for seconds; the arrow's sweep keeps up with far more than the highest.
    {"arrowFlySpeed", 10, 200},
    {"rvLoadGameTimes", 0, kAnyCount},
    {"lvPreMatchReward", 0, kAnyCount},
};

std::optional<double> NumberOf(const Column& column) {
    if (const auto* whole = std::get_if<int*>(&column.member)) return **whole;
    if (const auto* decimal = std::get_if<float*>(&column.member)) return **decimal;
    return std::nullopt;
}

/// Gives each value that the game cannot play with the one in force instead.
void KeepPlayable(ExConfigData& served, ExConfigData inForce, std::string_view table) {
    const Columns columns = ColumnsOf(served), kept = ColumnsOf(inForce);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const auto range = std::ranges::find(kPlayable, columns[i].name, &Playable::key);
        const std::optional<double> value = NumberOf(columns[i]);
        if (range == std::end(kPlayable) || !value || (*value >= range->lowest && *value <= range->highest)) continue;
        Log::Warning("{}: {} {} is not taken, since the game plays with {} to {}; {} stays in force", table,
                     columns[i].name, columns[i].ToText(), range->lowest, range->highest, kept[i].ToText());
        columns[i].Assign(kept[i].ToText());
    }
}

}  // namespace

ExConfigData& ExConfig::mData() {
    return Shared<ValuesInForce>().data;
}

bool ExConfig::IsPersistent() {
    return Shared<ValuesInForce>().isPersistent;
}

void ExConfig::ReadFormByResources(std::string_view formName) {
    if (!IsPersistent()) mData() = ReadTable::ReadConstFormByResources<ExConfigData>(formName);
}

bool ExConfig::ReadFormByPersistent(const std::filesystem::path& path) {
    auto data = ReadTable::ReadConstFormByPersistent_Decrypt<ExConfigData>(path, Config::ServerFileKey(), Callback);
    if (!data) return false;
    KeepPlayable(*data, mData(), path.filename().string());
    Shared<ValuesInForce>() = {*data, true};
    return true;
}

void ExConfig::Callback(std::string_view text) {
    DebugLog("服务器扩展配置文件：{}", text);
}

}  // namespace wm
