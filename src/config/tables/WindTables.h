#pragma once

#include "config/tables/TableHolder.h"

namespace wm {

/// The range from which a wind level's force is drawn.
struct WindLevelData {
    int level = 0;
    float limitUp = 0;
    float limitDown = 0;
    WM_COLUMNS(level, limitUp, limitDown)
};

struct WindLevelC : TableHolder<WindLevelData> {
    static const Table<WindLevelData>& mWindLevels() { return Rows(); }
    /// A level that the table lacks is logged and gives level 1.
    static const WindLevelData& GetDataByLevel(int level);
};

/// Directions from which the wind never blows, both ends included.
struct AngleInfo {
    int id = 0;
    int angleMin = 0;
    int angleMax = 0;
    WM_COLUMNS(id, angleMin, angleMax)
};

struct PvpWindIgnoreAngle : TableHolder<AngleInfo> {
    using AngleInfo = wm::AngleInfo;

    static const Table<AngleInfo>& mAngles() { return Rows(); }
    /// A direction from 0 to 359 degrees that no row excludes.
    static int GetAngle();
    /// One draw; nothing when it is excluded.
    static std::optional<int> GetIsUseAngle();
};

}  // namespace wm
