#pragma once

#include "battle/versus/VersusModel.h"

namespace wm {

/// A rush: both archers shoot at one face as fast as they like, until the time is up.
class ModelPvpLimitOffLine : public VersusModel {
public:
    /// Gets both records, the local archer's first.
    using SettlementCallback = std::function<void(const std::vector<PB_LimitData>&)>;

    ModelPvpLimitOffLine() : VersusModel("pkUIPVPFightController") {}

    void InitBattleData() override;
    void Gameing() override;
    void ShootHit(PlayerBase& player, const HitTargetInfo& hitInfo) override;
    void ArrowFlyFinish(PlayerBase& player) override;

    /// Told the seconds left, once a second.
    void RegisterCountDownUI(std::function<void(int)> callback) { mCountDownUI = std::move(callback); }
    void RegisterGameSettlementUI(SettlementCallback callback) { mMatchSettlementUI = std::move(callback); }

private:
    void Prepare() override { mLimitTimer = CurrentField().timer; }
    BattleRecord MakeRecord() const override { return std::make_shared<PB_LimitData>(); }
    std::unique_ptr<AIModleBase> MakeShotModel() const override;
    void GameSettlement() override;
    void ForgetPanel() override;
    void ChangeTimer();
    void TimerOver();
    /// Ends the match once the time is up and no arrow is in the air.
    void CheckLastArrow();

    int mLimitTimer = 0;
    std::function<void(int)> mCountDownUI;
    SettlementCallback mMatchSettlementUI;
};

}  // namespace wm
