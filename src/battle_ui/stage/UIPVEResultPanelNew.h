#pragma once

#include <memory>
#include <vector>

#include "battle/BattleRecords.h"
#include "engine/scene/Singleton.h"
#include "frame/panels/UIBase.h"

namespace wm {

class Label;
class UIPlayerLevelPanel;
struct NewStageData;

/// The page that ends a one-player stage. A win is saved and paid when the player takes the reward; a loss costs a
/// life at once.
class UIPVEResultPanelNew : public UISingleton<UIPVEResultPanelNew> {
public:
    using UIBase::Init;
    void Init(const BattleRecord& data);
    void Removed() override;
    /// Pays a win that a mode's unlock takes the player away from.
    void SavePassInfo();
    void Describe(Fields& fields) override;

    /// From the opening to the first press.
    bool IsShow = false;

private:
    int JudgeStars() const;
    void GoldOut(int stars);
    void ShowSuccess();
    void ReflashFailedPanelInfo();
    void TweenAction();
    void GrowIn(Object& button, float scale, float delay, float seconds);
    void AwardStars();
    void PlaceStar(Object& star);
    void GainExperience();
    void ReportEnd() const;

    /// What every press does first. False for any after the one that counts.
    bool Press();
    void Next();
    void Double();
    void OpenLevelState();
    void FailMenu();
    void WinAction(int coins);
    void LeaveWith(int coins);

    Handle<Object> SuccessPanel, Btn_SuccessMenu, Btn_Next, Btn_RVDouble;
    Handle<Label> Text_TopLevelInfoSuccess, Text_PlayerScore_Success, CoinNum_Next, CoinNum_Double;
    std::vector<Handle<Object>> ThreePoints;
    Handle<UIPlayerLevelPanel> PlayerLevelSlider;

    Handle<Object> FailedPanel, Btn_FailMenu, Btn_ReTry, mLifeLost;
    Handle<Label> Text_TopLevelInfoFail, Text_PlayerScore_Fail, mAdvice;
    std::vector<Handle<Label>> mPointScores;

    std::shared_ptr<const NewStageData> mNowStateData;
    int mStageIndex = 0, NowStageID = 0, mScore = 0, starCount = 0, Reward = 0;
    /// Earned, and not yet handed to the level bar.
    int mExperienceDue = 0;
    bool IsLeaveInTheGame = false;
};

}  // namespace wm
