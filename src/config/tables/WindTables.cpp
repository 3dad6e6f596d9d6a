#include "config/tables/WindTables.h"

#include "engine/core/Log.h"

namespace wm {

const WindLevelData& WindLevelC::GetDataByLevel(int level) {
    if (const WindLevelData* row = Rows().Find(level)) return *row;
    Log::Error("Error:{0}", "the key is not in the table");
    Log::Error("Error:没有这个风力等级{0}", level);

    static const WindLevelData kCalm;
    const WindLevelData* first = Rows().Find(1);
    return first ? *first : kCalm;
}

int PvpWindIgnoreAngle::GetAngle() {
    // Far more than a table with one free direction needs; one with none must not hang the game.
    constexpr int kMostDraws = 100'000;
    for (int draw = 0; draw < kMostDraws; ++draw) {
        if (const auto angle = GetIsUseAngle()) return *angle;
    }
    Log::Error("The wind has no direction left to blow from");
    return 0;
}

std::optional<int> PvpWindIgnoreAngle::GetIsUseAngle() {
    const int angle = GetRandom().Int(0, 360);
    const auto excludes = [angle](const AngleInfo& row) { return row.angleMin <= angle && angle <= row.angleMax; };
    return Rows().First(excludes) ? std::nullopt : std::optional(angle);
}

}  // namespace wm
