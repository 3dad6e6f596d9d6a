/*
 * Plays a battle for one archer and one fight panel, who share a single record. Each landed arrow
 * passes through ShootHit, which scores it, has the mode charge it, shows the panel and lets
 * JudgeArrow pick what follows. The modes below add a limit of arrows or of seconds, and a
 * resurrection raises that limit and starts play again.
 */
#include "battle/modes/SoloModel.h"

#include "battle/archer/PlayerAuthority.h"
#include "battle/cameras/ArrowCameraLogic.h"
#include "battle/cameras/BattleCameraRoot.h"
#include "battle/shot/HitTargetInfo.h"
#include "frame/GameDataCenter.h"
#include "frame/panels/NewUIManager.h"

namespace wm {

namespace {

constexpr std::string_view kTimer = "InvokeChangeTimer";

}  // namespace

void SoloModel::InitModel(ModelType modelType, std::shared_ptr<NewStageData> stageData,
                          std::string_view cameraPosPrefabName) {
    // This must precede the base InitModel: loading may finish at once, and the archer's set-up
    // already needs mRecord. It also reads stageData before it is moved away.
    mRecord = Prepare(*stageData);
    mRecord->Init(kLocalPlayerID);
    ModelBase::InitModel(modelType, std::move(stageData), cameraPosPrefabName);
    NewUIManager::Instance()->AddUI(mFightPanel, UIMatchType::Width, UiType::Full);
}

void SoloModel::CreatePlayers() {
    LoadArcher("pkPlayerAuthority", [this](PlayerBase&) { CurAuthority()->InitAuthority(*this, mRecord); });
}

void SoloModel::InitBattleData() {
    ModelBase::InitBattleData();
    BattleCamera().InitPos();
}

void SoloModel::Gameing() {
    GameStart();
    ChangeStageWind();
    BattleCamera().MoveCamera();
}

void SoloModel::ShootHit(PlayerBase& player, const HitTargetInfo& hitInfo) {
    ModelBase::ShootHit(player, hitInfo);
    // An arrow that lands after the settlement leaves the settled record as it was.
    if (IsSettled()) return;
    mRecord->mCurRing = hitInfo.mRingCount;
    mRecord->mCurRingTotal += hitInfo.mRingCount;
    ++mRecord->mUseArrowSum;
    // The arrow is charged first, so the panel and JudgeArrow both see what is left after it.
    CountArrow(hitInfo.mRingCount);
    Notify(mHitRingUI, mRecord);
    JudgeArrow();
}

void SoloModel::JudgeArrow() {
    ArrowCamera().HitTarget();
}

void SoloModel::ArrowFlyFinish(PlayerBase& player) {
    player.ReadyShoot();
}

void SoloModel::Resume(int value) {
    // The call is qualified because overrides of GameResurrect call Resume; a virtual call would
    // recurse.
    ModelBase::GameResurrect(value);
    ArrowCamera().ResetCamere();
    GameStart();
}

void SoloModel::GameSettlement() {
    Notify(mGameSettlementUI, mRecord);
}

std::shared_ptr<PB_pveData> ArrowLimitModel::Prepare(const NewStageData& stage) {
    mData = std::make_shared<PB_pveNormalData>();
    mData->mResidueArrowCount = mArrowLimit = stage.Condition;
    return mData;
}

void ArrowLimitModel::SpendArrow() {
    if (GameDataCenter::Instance()->Cheats.endlessArrows) return;
    mData->mResidueArrowCount = --mArrowLimit;
}

void TimeLimitModel::GameStart() {
    SoloModel::GameStart();
    // GameStart runs again after a resurrection, and a second timer would count down twice as
    // fast.
    CancelInvoke(kTimer);
    InvokeRepeating(kTimer, 0, 1, [this] { InvokeChangeTimer(); });
}

void TimeLimitModel::InvokeChangeTimer() {
    // The count drops before it is shown, so a limit of 60 first shows 59.
    Notify(mCountDownUI, --mLimitTimer);
    if (mLimitTimer > 0) return;
    CancelInvoke(kTimer);
    RestPlayerAni();
    CheckLastArrow();
}

void TimeLimitModel::CheckLastArrow() {
    // With an arrow in flight nothing ends yet; the mode's JudgeArrow calls this again when it
    // lands.
    if (mLimitTimer > 0 || IsAnyArrowFlying()) return;
    // A hit hostage has ended the stage already.
    if (Record().mEnd != StageEnd::HostageHit) EndBy(StageEnd::OutOfTime);
    RequestEnd(EGameStateType::Resurrect);
}

void TimeLimitModel::GameResurrect(int seconds) {
    mLimitTimer += seconds;
    Resume(seconds);
}

void TimeLimitModel::GameSettlement() {
    CancelInvoke(kTimer);
    SoloModel::GameSettlement();
}

void TimeLimitModel::ForgetPanel() {
    SoloModel::ForgetPanel();
    mCountDownUI = nullptr;
}

}  // namespace wm
