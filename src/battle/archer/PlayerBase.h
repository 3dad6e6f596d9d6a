#pragma once

#include <string>

#include "battle/BattleRecords.h"
#include "battle/PrefabLoans.h"
#include "battle/archer/PlayerType.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace wm {

class ArrowLogic;
class ModelBase;
class PlayerAniController;
struct BattleAttributeInfo;

/// An archer: an arm that holds a bow with a sight, and an arrow on its string.
class PlayerBase : public Component {
public:
    enum class EquipType { Arm, Bow, Aim, End };

    void Init(ModelBase& model, BattleRecord record);
    /// Loads the four templates one into the other.
    void CreateEquips(std::string bowName, std::string aimName, std::string_view armName, std::string arrowName);
    /// Puts an arrow on the string, unless there is one.
    void CreateArrow();
    /// Runs when the arm, the bow and the sight have arrived.
    void SetEquipCall(Action callback) { mEquipLoadFinish = std::move(callback); }
    void ChangeBowState(CameraState state) { mEChangeBowState(state); }

    virtual void InitBattleData() {}
    /// Hands everything that the archer holds, or has shot, back to the pool.
    virtual void GameOver();
    virtual void DrawFullBow() {}
    virtual void ReadyShoot() { CreateArrow(); }
    virtual void ArrowHit() { mCurArrow = nullptr; }
    virtual void OverTimeShoot() {}

    const BattleRecord& PlayerBattleData() const { return mData; }
    int PlayerID() const { return mData->PlayerID(); }
    PlayerType CurPlayerType() const { return mPlayerType; }
    ModelBase* CurModel() const { return mCurModel; }
    PlayerAniController* CurArmAnimator() const { return mArmAnimator; }
    /// The arrow on the string or in the air; null from a hit until the next is readied.
    ArrowLogic* CurLifeArrow() const { return mCurArrow; }

    void Describe(Fields& fields) override;

protected:
    explicit PlayerBase(PlayerType type) : mPlayerType(type) {}

    virtual void PlayerAwake() {}
    virtual void EquipsLoadFinish();
    /// CreateEquips with the usual arm and the record's three pieces.
    void Equip(const BattleAttributeInfo& attributes);
    /// Works the player's attributes out anew from the profile's choice, trials included, and equips that.
    void EquipFromProfile();
    /// Runs PlayerScoreAudio once the sound of the hit has passed.
    void AnnounceScore(int score);
    /// The applause and the spoken score.
    virtual void PlayerScoreAudio(int score);

    Event<CameraState> mEChangeBowState;
    Handle<ModelBase> mCurModel;
    /// The arrow's goal. It is fixed to what was aimed at, so that the arrow follows a target that moves.
    Handle<Object> mTargetSignal;
    Handle<Object> mAimAnchor;
    Handle<ArrowLogic> mCurArrow;
    Handle<PlayerAniController> mArmAnimator;

private:
    void Awake() final { PlayerAwake(); }
    void LoadFinish(EquipType type);
    void TakeArm(Object& arm);
    void TakeBow(Object& bow);
    void TakeSight(Object& sight);
    void TakeArrow(Object& arrow);

    PlayerType mPlayerType;
    BattleRecord mData;
    PrefabLoans mPrefabs;
    Action mEquipLoadFinish;
    Handle<Object> mArmAnchor, mArrowAnchor;
    std::string mArrowName, mBowName, mAimName;
    int mLoadSum = 0;
    bool mIsArrowComing = false;
};

}  // namespace wm
