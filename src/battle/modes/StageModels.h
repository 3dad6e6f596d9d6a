#pragma once

#include "battle/modes/SoloModel.h"

namespace wm {

/// Reach the score with a few arrows, each in a new wind.
class ModelPveNormal : public ArrowLimitModel {
public:
    ModelPveNormal() : ArrowLimitModel("pkUIPVENormalFightPanel") {}

    void ArrowFlyFinish(PlayerBase& player) override;
    void GameResurrect(int arrows) override;
    /// Told the arrows left after a resurrection.
    void RegisterResetArrowSumUI(std::function<void(int)> callback) { mResetArrowSumUI = std::move(callback); }

private:
    void CountArrow(int) override { SpendArrow(); }
    void JudgeArrow() override;
    void ForgetPanel() override;

    std::function<void(int)> mResetArrowSumUI;
};

/// Reach the score before the time is up.
class ModelPveLimit : public TimeLimitModel {
public:
    ModelPveLimit() : TimeLimitModel("pkUIPVETimeLimitFightPanel") {}

private:
    std::shared_ptr<PB_pveData> Prepare(const NewStageData& stage) override;
    void JudgeArrow() override;
};

/// Fell every armed figure in time, and no hostage.
class ModelPveHostage : public TimeLimitModel {
public:
    ModelPveHostage() : TimeLimitModel("pkUIPVEHostageFightPanel") {}

    void TerroristDeath();
    void HostageDeath();

    /// The armed figures count themselves as they are set up.
    int TerroristSum = 0;

private:
    std::shared_ptr<PB_pveData> Prepare(const NewStageData& stage) override;
    void JudgeArrow() override;
    void InvokeChangeTimer() override;
    void GameSettlement() override;

    std::shared_ptr<PB_pveHostageData> mData;
    int mTerroristDeathSum = 0, mHostageDeathSum = 0;
};

/// Fell every zombie before one crosses the line.
class ModelPveZombie : public SoloModel {
public:
    ModelPveZombie() : SoloModel("pkUIPVEZombieFightPanel") {}

    void ZombieDeath();
    /// Every living zombie reports its world z once a second.
    void CheckZombieDistance(float z);

    /// The zombies count themselves as they are set up.
    int ZombieSum = 0;

private:
    std::shared_ptr<PB_pveData> Prepare(const NewStageData& stage) override;

    int mZombieDeathCoun = 0, mDeathDistance = 0;
};

}  // namespace wm
