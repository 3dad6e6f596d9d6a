#pragma once

#include "battle/BattleRecords.h"
#include "battle_ui/fight/BattleReport.h"
#include "engine/scene/Singleton.h"
#include "frame/panels/UIBase.h"

namespace wm {

class UIPVEMissionData;
struct WindInfo;

/// The display over a one-player stage. It binds itself to the running model when it opens, and leads from the
/// game's end to the result.
class UIPVEBase : public UIBase {
public:
    void Init() override;
    void Removed() override;
    void DisappearBtnReturnAndCancel(bool state);
    void Describe(Fields& fields) override;

protected:
    /// Runs once the mission display exists, to tie it to what only this mode reports.
    virtual void AddEventAction() {}

    Handle<UIPVEMissionData> mPveMission;

private:
    void Awake() override;
    void LateUpdate() override;
    void CreatImgWind(const WindInfo& wind);
    void ReflashLevelData(const BattleRecord& data);
    void GameOver(const BattleRecord& data);
    void CreatImgFlashPanel(const BattleRecord& data);

    Handle<Object> BtnReturnMenu, CannelShoot;
    BattleReport mReport;
};

class UIPVEArrowLimitFightPanel : public UIPVEBase {
private:
    void AddEventAction() override;
};

class UIPVETimeLimitFightPanel : public UIPVEBase {
private:
    void AddEventAction() override;
};

class UIPVEHostageFightPanel : public Singleton<UIPVEHostageFightPanel, UIPVETimeLimitFightPanel> {};

class UIPVEZombieFightPanel : public Singleton<UIPVEZombieFightPanel, UIPVEBase> {};

/// Lets the local archer's string down, as a finger does that slides onto a cancel area.
void CancelDraw();

}  // namespace wm
