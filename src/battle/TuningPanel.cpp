/*
 * Gives out the panel only while one exists and the mode is Test, so callers have to check for
 * null.
 */
#include "battle/TuningPanel.h"

#include "frame/GameDataCenter.h"

namespace wm {

TuningPanel* TuningPanel::InTestMode() {
    return Instance() && GameDataCenter::Instance()->CurModelType() == ModelType::Test ? Instance().Get() : nullptr;
}

}  // namespace wm
