/*
 * Carries a choice on to what depends on it: a versus field leads to its stage, a stage to the
 * mode, and shown equipment to the event's subscribers.
 */
#include "frame/GameDataCenter.h"

#include "config/stages/StageDataManager.h"
#include "config/tables/VersusTables.h"
#include "engine/core/Log.h"
#include "net/account/MsgAccountInfo.h"

namespace wm {

WINDMARK_COMPONENT(GameDataCenter);

void GameDataCenter::SetCurPVPFieldData(const PvpFieldData& field) {
    mCurPvpFieldData = &field;
    SetCurStageData(StageDataManager::LoadStageData(std::to_string(field.stageID)));
}

void GameDataCenter::SetCurStageData(std::shared_ptr<NewStageData> stage) {
    mCurStageData = std::move(stage);
    // With a null stage the previous mode stays.
    if (mCurStageData) mModelType = mCurStageData->mModleType;
}

void GameDataCenter::SetAccountInfo(const MsgAccountInfo* info) {
    if (!info) return Log::Error("MsgAccountInfo is null");
    // Keeps a copy, so later changes to the caller's message do not show here.
    mAccountInfo = std::make_shared<MsgAccountInfo>(*info);
}

void GameDataCenter::SetNowShowEquipInfo(const IEquipmentBaseInfo* equipment) {
    mNowShowEquipInfo = equipment;
    ChangeShowEquipment(equipment);
}

}  // namespace wm
