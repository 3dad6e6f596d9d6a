/*
 * Holds the stage order, which starts from the packaged table and can be replaced by a downloaded
 * one, and answers lookups on chapters and box stages. Once a downloaded order is stored, its flag
 * makes later packaged reads return early.
 */
#include "config/tables/StageTables.h"

#include <algorithm>

#include "config/DebugLog.h"
#include "config/stages/StageDataManager.h"
#include "engine/core/Log.h"

namespace wm {
namespace {

struct StageOrder {
    Table<StageInfo> rows;
    bool isPersistent = false;
};

}  // namespace

const Table<StageInfo>& StageC::StageInfoC() {
    return Shared<StageOrder>().rows;
}

bool StageC::IsPersistent() {
    return Shared<StageOrder>().isPersistent;
}

void StageC::ReadForm(std::string_view formName) {
    if (IsPersistent()) return;
    // A failed read leaves an empty order, for which every index gives `kNoStage`.
    Shared<StageOrder>().rows = ReadTable::ReadFormByResources<StageInfo>(formName).value_or(Table<StageInfo>{});
    DebugLog("读取关卡表-来源：Resources");
}

bool StageC::ReadPersistentForm(const std::filesystem::path& path) {
    const auto rows = ReadTable::ReadFormByPersistent_Decrypt<StageInfo>(path, Config::ServerFileKey(), Callback);
    if (!rows) return false;
    // A row that names no stage gives way to the one in force at its index.
    Table<StageInfo> playable;
    for (const StageInfo& row : *rows) {
        // If index 5 names a missing stage, the row now in force at 5 is used; without one, `kept`
        // is null and the index is dropped.
        const StageInfo* kept = StageDataManager::Exists(row.stageID) ? &row : StageInfoC().Find(row.index);
        if (kept != &row) {
            Log::Warning("{}: stageID {} of index {} is not taken, since there is no such stage; {}",
                         path.filename().string(), row.stageID, row.index,
                         kept ? fmt::format("{} stays in force", kept->stageID) : std::string("the index is left out"));
        }
        if (kept) playable.Add(row.index, *kept);
    }
    // Stored only after the loop, because the fallback rows are looked up in the order being
    // replaced. That order may itself be an earlier download.
    Shared<StageOrder>() = {std::move(playable), true};
    DebugLog("读取关卡表-来源：持久化目录");
    return true;
}

void StageC::Callback(std::string_view text) {
    DebugLog("服务器 关卡表 文件：{}", text);
}

int StageC::GetStageID(NowPveNewMode, int stageIndex) {
    if (const StageInfo* row = StageInfoC().Find(stageIndex)) return row->stageID;
    Log::Error("The stage order has no index {}", stageIndex);
    return kNoStage;
}

const MapStarsData& MapStarsC::GetDataById(int mapId) {
    static const MapStarsData kBlank;  // stands in when the table could not be read
    // The upper limit is applied first, so an empty table still asks for id 1, finds nothing and
    // gives the blank row. With 10 chapters, 12 becomes 10 and 0 becomes 1, which relies on ids
    // running from 1 without gaps.
    const MapStarsData* row = Rows().Find(std::max(1, std::min(mapId, GetMapsCount())));
    return row ? *row : kBlank;
}

int BoxStageC::GetBoxLevel(int stageId) {
    const BoxStageData* box = Rows().First([&](const BoxStageData& row) { return row.targetStageID == stageId; });
    return box ? box->boxLevel : 0;
}

}  // namespace wm
