#pragma once

#include <vector>

#include "battle/BattleRecords.h"
#include "battle_ui/fight/BattleReport.h"
#include "config/tables/StageTables.h"
#include "engine/anim/Tween.h"
#include "frame/MainMenuType.h"
#include "frame/panels/UIBase.h"
#include "progress/PlayerData.h"

namespace wm {

class Image;
class Label;
class UIPVEMissionData;
struct Sprite;
struct WindInfo;

/// Teaches the first shots: to draw, to aim, to allow for the wind and to cancel. At the end it pays the stage and
/// leaves for the lobby.
class TutorialPanel : public UIBase {
public:
    void Init() override;
    void Describe(Fields& fields) override;

protected:
    enum class State { WeComeFightPanel, FightPanel, InfoPanel };

    /// What the two tutorials call themselves.
    struct Lesson {
        PlayerPreferType prefer;
        EBattleStageType stageType;
        int reportedId;
        NowPveNewMode mode;
        MainMenuType lobbyPage;
    };

    virtual Lesson GetLesson() const = 0;
    /// Runs for every arrow, after a hit has been counted.
    virtual void ShowProgress(const PlayerBattleDataBase& record) = 0;
    virtual void OpenSecondFight();
    /// How much higher than its drop the aim hint rests.
    virtual float TopInfoRise() const { return 0; }
    void ChangeTopInfo(bool isOnTarget);

    Handle<Object> FightPanel;
    State NowState = State::WeComeFightPanel;
    /// The arrows that have scored.
    int ArrowCount = 0;

private:
    void Awake() override;
    void OpenWeComeFightPanel();
    void HideTopInfo();
    void CreatShootScore(const PlayerBattleDataBase& record);
    void CreatWind(const WindInfo& wind);
    void StartCancelTraining();
    void StopCancelTraining();
    void BtnCancelClick();
    void OpenFinishPanel();
    void EndClick();
    void ModelEnd();

    Handle<Object> WeComeFightPanel, TopInfo, InfoPanel, Tips, FinishPanel, mFinishBanner, mBeacon;
    Handle<Label> Txt_TopInfo;
    Handle<Image> BtnCancel;
    /// How far below the screen's edge the aim hint comes down, and how far above it the hint rests.
    float mTopPos = 60;
    bool IsTweenStart = false;
    Tween TweenQueue;
    BattleReport mReport;
};

/// The classic tutorial: one hit in still air and two in the wind.
class UITutorialPanel : public TutorialPanel {
public:
    void Init() override;
    void Describe(Fields& fields) override;

private:
    Lesson GetLesson() const override;
    void ShowProgress(const PlayerBattleDataBase& record) override;

    std::vector<Handle<Image>> mPoints;
    const Sprite *EmptyPoint = nullptr, *FullPoint = nullptr;
};

/// The adventure tutorial, which is played for a score.
class UITutorialPanelAdver : public TutorialPanel {
public:
    void Init() override;
    void Removed() override { missionData = nullptr; }

private:
    void Update() override;
    Lesson GetLesson() const override;
    void ShowProgress(const PlayerBattleDataBase& record) override;
    void OpenSecondFight() override;
    float TopInfoRise() const override { return 10; }

    Handle<UIPVEMissionData> missionData;
};

}  // namespace wm
