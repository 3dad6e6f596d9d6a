#pragma once

#include <memory>

#include "battle/archer/PlayerBase.h"
#include "battle/shot/HitTargetInfo.h"
#include "battle/versus/AIModle.h"
#include "engine/core/StateMachine.h"

namespace wm {

/// DB is the wait before the draw.
enum class AiBehaviourState { Idle, FindTarget, Shoot, DB, DrawBow, Fly, NextArrow };

/// The computer's archer. It acts out its plan with a person's pauses, and no wind moves its arrows.
class PlayerAI : public PlayerBase {
public:
    PlayerAI() : PlayerBase(PlayerType::AI) {}

    /// Equips the opponent that the profile drew for this match.
    void InitAI(ModelBase& model, BattleRecord record, std::unique_ptr<AIModleBase> shotModel);
    void InitBattleData() override { mCurAIModle->InitBattleData(*this); }
    void ReadyShoot() override;
    void DrawFullBow() override { ChangeBowState(CameraState::Nearer); }
    /// Gives up the shot that it is preparing.
    void OverTimeShoot() override;
    void GameOver() override;

    const AIModleBase& CurAIModle() const { return *mCurAIModle; }
    AiBehaviourState CurAIBehaviorType() const { return mAiBehaviorType; }
    const BattleAttributeInfo& Attributes() const;
    TargetScoreBase& OwnTarget() const;

    // For the behaviours.
    void ChangeAIBehaviorState(AiBehaviourState state);
    /// Chooses a point in the planned ring for the next arrow.
    Vec3 GetTargetPos();
    /// Brings the sight over each point in turn, and then goes on to the release.
    void LookAround(const std::vector<Vec3>& points, float seconds);
    void ShootArrow();

    void Describe(Fields& fields) override;

private:
    void PlayerAwake() override;
    void Update() override;
    /// With no `target`, the arrow is meant to miss.
    void SetAiHitInfo(Vec3 hitPoint, TargetScoreBase* target, float centreDistance);
    void ArrowHitCall(const HitTargetInfo& hit);
    bool IsRoundMatch() const;

    std::unique_ptr<AIModleBase> mCurAIModle;
    StateMachine<AiBehaviourState> mAiBehaviourAni;
    AiBehaviourState mAiBehaviorType = AiBehaviourState::Idle;
    HitTargetInfo mCurHitInfo;
    /// At the eye, so that turning it moves the sight over the scene.
    Handle<Object> mPlayerEquipsRoot;
};

/// Fills in what the archer does in each state.
void AddAiBehaviours(StateMachine<AiBehaviourState>& states, PlayerAI& archer);

}  // namespace wm
