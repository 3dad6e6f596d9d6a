/*
 * Gives the rules of four stage modes: when a battle is won, lost or offered a resurrection. The
 * verdict comes from JudgeArrow after a shot, from the clock, or from targets that report their
 * own death or distance. Each way of losing writes its reason with EndBy before it asks for the
 * end.
 */
#include "battle/modes/StageModels.h"

#include "engine/core/Log.h"

namespace wm {

namespace {

/// How far ahead of the death line a zombie counts as near.
constexpr int kWarningMetres = 6;

}  // namespace

WINDMARK_COMPONENT(ModelPveNormal);
WINDMARK_COMPONENT(ModelPveLimit);
WINDMARK_COMPONENT(ModelPveHostage);
WINDMARK_COMPONENT(ModelPveZombie);

void ModelPveNormal::JudgeArrow() {
    // The score is checked before the arrows, so a last arrow that reaches it wins. ShootHit has
    // charged this arrow already: with a limit of 3, the third one arrives here with mArrowLimit
    // at 0.
    if (HasTopScore()) return RequestEnd(EGameStateType::GameOver);
    if (mArrowLimit <= 0) {
        EndBy(StageEnd::OutOfArrows);
        return RequestEnd(EGameStateType::Resurrect);
    }
    SoloModel::JudgeArrow();
}

void ModelPveNormal::ArrowFlyFinish(PlayerBase& player) {
    ChangeStageWind();
    SoloModel::ArrowFlyFinish(player);
}

void ModelPveNormal::GameResurrect(int arrows) {
    mArrowLimit += arrows;
    Resume(arrows);
    // The panel gets the new total, not the number added.
    Notify(mResetArrowSumUI, mArrowLimit);
}

void ModelPveNormal::ForgetPanel() {
    SoloModel::ForgetPanel();
    mResetArrowSumUI = nullptr;
}

std::shared_ptr<PB_pveData> ModelPveLimit::Prepare(const NewStageData& stage) {
    mLimitTimer = stage.Condition;
    return std::make_shared<PB_pveLimitData>();
}

void ModelPveLimit::JudgeArrow() {
    SoloModel::JudgeArrow();
    // The score goes first here too, so an arrow shot in time can still win after the clock has
    // reached 0.
    HasTopScore() ? RequestEnd(EGameStateType::GameOver) : CheckLastArrow();
}

std::shared_ptr<PB_pveData> ModelPveHostage::Prepare(const NewStageData& stage) {
    mLimitTimer = stage.Condition;
    // The figures add themselves to TerroristSum while they load, so it is cleared here, before
    // loading starts; a later reset would lose some of them.
    TerroristSum = mTerroristDeathSum = mHostageDeathSum = 0;
    return mData = std::make_shared<PB_pveHostageData>();
}

void ModelPveHostage::JudgeArrow() {
    SoloModel::JudgeArrow();
    CheckLastArrow();
}

void ModelPveHostage::InvokeChangeTimer() {
    TimeLimitModel::InvokeChangeTimer();
    // The clock's tick also serves as the wall's update, once a second.
    RestBattleWall();
}

void ModelPveHostage::TerroristDeath() {
    // With a sum of 3, two deaths return here and the third ends the battle.
    if (++mTerroristDeathSum < TerroristSum) return;
    RequestEnd(EGameStateType::GameOver);
    Log::Info("game over, terrorist count:{}", TerroristSum);
}

void ModelPveHostage::HostageDeath() {
    ++mHostageDeathSum;
    // CheckLastArrow looks for this reason and keeps it, even if time runs out on the same arrow.
    EndBy(StageEnd::HostageHit);
    RequestEnd(EGameStateType::GameOver);
    Log::Info("Hostage death!");
}

void ModelPveHostage::GameSettlement() {
    const int terroristsLeft = TerroristSum - mTerroristDeathSum;
    if (mHostageDeathSum > 0) {
        Log::Info("游戏结束，人质被死亡:{}", mHostageDeathSum);
    } else if (terroristsLeft > 0) {
        Log::Info("游戏结束，剩余劫匪:{}", terroristsLeft);
    }
    // mData is the same object as the base's record, so the result must be set before the base
    // hands that record to the panel.
    mData->mIsWin = mHostageDeathSum == 0 && terroristsLeft <= 0;
    TimeLimitModel::GameSettlement();
}

std::shared_ptr<PB_pveData> ModelPveZombie::Prepare(const NewStageData& stage) {
    ZombieSum = mZombieDeathCoun = 0;
    mDeathDistance = stage.Condition;
    return std::make_shared<PB_pveZombieData>();
}

void ModelPveZombie::ZombieDeath() {
    if (++mZombieDeathCoun < ZombieSum) return;
    Log::Info("game over, zombie count:{}", ZombieSum);
    RequestEnd(EGameStateType::GameOver);
}

void ModelPveZombie::CheckZombieDistance(float z) {
    // Zombies go on reporting by themselves, so reports outside play are dropped.
    if (!IsInPlay()) return;
    if (z < static_cast<float>(mDeathDistance + kWarningMetres)) Log::Info("Enter waning, distance:{}", z);
    // With a Condition of 10, a z of 15.5 only logs the warning, exactly 10 still does, and 9.9
    // loses the battle.
    if (z >= static_cast<float>(mDeathDistance)) return;
    Log::Info("Game over, distance:{}", z);
    RestPlayerAni();
    EndBy(StageEnd::ZombieThrough);
    RequestEnd(EGameStateType::GameOver);
}

}  // namespace wm
