#pragma once

#include "battle/modes/SoloModel.h"

namespace wm {

/// A lesson cannot be lost: a miss costs no arrow, and the air is still until the first hit.
class TutorialModel : public ArrowLimitModel {
public:
    void Gameing() override;
    void ArrowFlyFinish(PlayerBase& player) override;
    void FindTarget(bool isTarget) override;
    void TutorialStageFinish() { RequestEnd(EGameStateType::GameOver); }

    /// The arrows that have scored.
    int CurUseArrowSum() const { return PveStageData().Condition - mArrowLimit; }
    /// Told when the drawn bow's aim comes onto a face, and when it leaves it.
    void RegisterFindTargetState(std::function<void(bool)> callback) { mFindTargetStateUI = std::move(callback); }

protected:
    using ArrowLimitModel::ArrowLimitModel;

    virtual bool IsLessonOver() const = 0;

private:
    void CountArrow(int ring) override;
    void JudgeArrow() override;
    void ForgetPanel() override;

    std::function<void(bool)> mFindTargetStateUI;
};

class ModelTutorialStage : public TutorialModel {
public:
    ModelTutorialStage() : TutorialModel("pkUITutorialPanel") {}

private:
    bool IsLessonOver() const override { return mArrowLimit <= 0; }
};

class ModelAdventrueTutorial : public TutorialModel {
public:
    ModelAdventrueTutorial() : TutorialModel("pkUITutorialPanelAdver") {}

private:
    bool IsLessonOver() const override { return HasTopScore(); }
};

}  // namespace wm
