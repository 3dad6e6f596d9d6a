#pragma once

#include "battle/modes/ModelBase.h"

namespace wm {

/// What the stage modes and the tutorials share: one archer, one fight panel and one record.
class SoloModel : public ModelBase {
public:
    void InitModel(ModelType modelType, std::shared_ptr<NewStageData> stageData,
                   std::string_view cameraPosPrefabName) final;
    void InitBattleData() override;
    void Gameing() override;
    void ShootHit(PlayerBase& player, const HitTargetInfo& hitInfo) final;
    void ArrowFlyFinish(PlayerBase& player) override;

    const PB_pveData& Record() const { return *mRecord; }

protected:
    /// The panel binds itself to the model when it opens.
    explicit SoloModel(std::string_view fightPanel) : mFightPanel(fightPanel) {}

    /// Resets all that a battle changes, and makes the archer's record.
    virtual std::shared_ptr<PB_pveData> Prepare(const NewStageData& stage) = 0;
    /// Counts an arrow, before the panel hears of it.
    virtual void CountArrow(int) {}
    /// Decides how the game goes on after an arrow; by default with the close view and the next shot.
    virtual void JudgeArrow();
    virtual void GameStart() { ReadyArchers(); }
    void GameSettlement() override;

    void EndBy(StageEnd end) { mRecord->mEnd = end; }
    bool HasTopScore() const { return mRecord->mCurRingTotal >= PveStageData().NeedScore3; }
    void ChangeStageWind() { ChangeWind(PveStageData().WindLevel); }
    /// Goes back to the archer's view and plays on, after a resurrection.
    void Resume(int value);

private:
    void CreatePlayers() final;

    std::string_view mFightPanel;
    std::shared_ptr<PB_pveData> mRecord;
};

/// A mode whose `Condition` is a number of arrows.
class ArrowLimitModel : public SoloModel {
protected:
    using SoloModel::SoloModel;

    std::shared_ptr<PB_pveData> Prepare(const NewStageData& stage) override;
    void SpendArrow();

    int mArrowLimit = 0;

private:
    std::shared_ptr<PB_pveNormalData> mData;
};

/// A mode whose `Condition` is a number of seconds.
class TimeLimitModel : public SoloModel {
public:
    void GameResurrect(int seconds) override;
    /// Told the seconds left, once a second.
    void RegisterCountDownUI(std::function<void(int)> callback) { mCountDownUI = std::move(callback); }

protected:
    using SoloModel::SoloModel;

    virtual void InvokeChangeTimer();
    /// Offers more time once it is up, unless an arrow is still in the air and may yet win.
    void CheckLastArrow();
    void GameStart() override;
    void GameSettlement() override;
    void ForgetPanel() override;

    int mLimitTimer = 0;

private:
    std::function<void(int)> mCountDownUI;
};

}  // namespace wm
