#pragma once

#include <memory>
#include <optional>

#include "config/stages/NewStageData.h"
#include "config/tables/StageTables.h"
#include "engine/scene/Singleton.h"
#include "frame/BattleAttributeInfo.h"
#include "frame/MainMenuType.h"
#include "progress/UnLockType.h"

namespace wm {

struct IEquipmentBaseInfo;
struct MsgAccountInfo;
struct PvpFieldData;

/// What the cheat panel can change about a battle.
struct BattleCheats {
    bool endlessArrows = false, doubleScore = false, noWind = false, noInertia = false;
};

/// The play state that the lobby, the battle and the panels share. None of it is saved.
class GameDataCenter : public Singleton<GameDataCenter> {
public:
    const PvpFieldData* CurPVPFieldData() const { return mCurPvpFieldData; }
    /// Also loads the field's stage and makes it the current one.
    void SetCurPVPFieldData(const PvpFieldData& field);

    /// Null when the last stage chosen could not be loaded.
    const std::shared_ptr<NewStageData>& CurStageData() const { return mCurStageData; }
    /// Also takes the mode from the stage.
    void SetCurStageData(std::shared_ptr<NewStageData> stage);
    ModelType CurModelType() const { return mModelType; }

    const MsgAccountInfo* AccountInfo() const { return mAccountInfo.get(); }
    void SetAccountInfo(const MsgAccountInfo* info);

    const IEquipmentBaseInfo* NowShowEquipInfo() const { return mNowShowEquipInfo; }
    void SetNowShowEquipInfo(const IEquipmentBaseInfo* equipment);
    Event<const IEquipmentBaseInfo*> ChangeShowEquipment;
    const IEquipmentBaseInfo* NowTryClickEquipment = nullptr;

    /// Every OpenGL ES 3.0 device has them.
    bool SupportsImageEffects() const { return true; }

    int CurStageIndex = 0;
    NowPveNewMode CurPveMode = NowPveNewMode::None;
    BattleAttributeInfo mPlayerBattleAttributeInfo, mAiBattleAttributeInfo;
    DateTime DotPVPStartTime;
    bool IsPVPRoundFinalGame = false;

    // Where the lobby reopens.
    MainMenuType NowMainMode = MainMenuType::Non;
    int PVEMapID = 1;
    /// The versus menu's card, from 1; 0 for none.
    int PVPMeumID = 0;
    UnLockType LevelUnLockType = UnLockType::None;
    bool IsPopupToModelChoosePanel = false;

    // What a stage's result hands to the stage map.
    bool EntryMapFromBattle = false;
    int PVEEntryLevelStarCount = 0;
    int PVENowLevelStarCount = 0;
    int PVERewardCount = 0;
    bool IsPVETheNewLevel = false;

    // The cheat panel's switches.
    bool IsUseLocalTime = false;
    bool IsGMWheelPlay = false;
    BattleCheats Cheats;

private:
    const PvpFieldData* mCurPvpFieldData = nullptr;
    std::shared_ptr<NewStageData> mCurStageData;
    ModelType mModelType = ModelType::Test;
    std::shared_ptr<const MsgAccountInfo> mAccountInfo;
    const IEquipmentBaseInfo* mNowShowEquipInfo = nullptr;
};

}  // namespace wm
