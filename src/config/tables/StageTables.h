#pragma once

#include "config/tables/TableHolder.h"

namespace wm {

enum class NowPveNewMode { None = 0, Arena = 1, Adventure = 2 };

/// Which stage file is played at a stage index.
struct StageInfo {
    int index = 0;
    int stageID = 0;
    WM_COLUMNS(index, stageID)
};

/// The order of the stages, which a downloaded table can replace. Index 0 is the tutorial.
class StageC {
public:
    static constexpr int kNoStage = -1;

    static const Table<StageInfo>& StageInfoC();
    static bool IsPersistent();
    /// Does nothing once a downloaded order is in force.
    static void ReadForm(std::string_view formName);
    /// False, with the order in force kept, when the file is not a whole table.
    static bool ReadPersistentForm(const std::filesystem::path& path);
    static void Callback(std::string_view text);
    /// Both modes play the same stages. An index that the table lacks is logged and gives `kNoStage`.
    static int GetStageID(NowPveNewMode mode, int stageIndex);
};

/// What a stage pays for one, two and three stars; keyed by stage id.
struct CoinData {
    int id = 0;
    int levels = 0;
    int bronze = 0;
    int sliver = 0;
    int gold = 0;
    int exp = 0;
    WM_COLUMNS(id, levels, bronze, sliver, gold, exp)
};

struct CoinC : TableHolder<CoinData> {
    static const Table<CoinData>& mCoins() { return Rows(); }
};

/// A chapter.
struct MapStarsData {
    int id = 0;
    std::string stageMap;  ///< The template of its map.
    std::string mapLogo;   ///< A sprite of the atlas "MapLogo".
    std::string stageBg;
    int mapStageNumber = 0;
    int unlockStarNumber = 0;  ///< Comes on top of the numbers of the chapters already unlocked.
    WM_COLUMNS(id, stageMap, mapLogo, stageBg, mapStageNumber, unlockStarNumber)
};

struct MapStarsC : TableHolder<MapStarsData> {
    static const Table<MapStarsData>& mMaps() { return Rows(); }
    static int GetMapsCount() { return Rows().Count(); }
    /// The id is clamped to the chapters that exist.
    static const MapStarsData& GetDataById(int mapId);
};

/// The mission text of a stage with a goal of its own; keyed by stage index.
struct SpecialStageInfoDate {
    int id = 0;
    std::string info;
    WM_COLUMNS(id, info)
};

struct SpecialStageInfoC : TableHolder<SpecialStageInfoDate> {
    static const Table<SpecialStageInfoDate>& mSpecialStageInfos() { return Rows(); }
};

struct BoxStageData {
    int id = 0;
    int targetStageID = 0;
    int targetNextID = 0;
    int boxLevel = 0;
    WM_COLUMNS(id, targetStageID, targetNextID, boxLevel)
};

struct BoxStageC : TableHolder<BoxStageData> {
    static const Table<BoxStageData>& mBoxStagec() { return Rows(); }
    /// The level of the box that a stage holds, or 0.
    static int GetBoxLevel(int stageId);
};

struct TipInfoData {
    int id = 0;
    std::string info;
    WM_COLUMNS(id, info)
};

struct TipsInfoC : TableHolder<TipInfoData> {
    static const Table<TipInfoData>& mTips() { return Rows(); }
};

}  // namespace wm
