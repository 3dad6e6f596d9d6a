/*
 * Fills a stage's targets from its text on demand; a failed parse assigns nothing, so the next
 * call tries again.
 */
#include "config/stages/NewStageData.h"

#include "config/stages/NewStageDataTool.h"
#include "engine/core/Log.h"

namespace wm {

void NewStageData::ReadTargetData() {
    if (!mTargets.empty()) return;
    try {
        mTargets = NewStageDataTool::ReadData(Str_TargetData);
    } catch (const StageFormatError& error) {
        Log::Error("Stage {}: {}", StageSceneName, error.what());
    }
}

}  // namespace wm
