/*
 * Carries a battle mode from loading to clean-up. InitModel starts a chain of loans that runs from
 * the cameras to the scene and the targets; the archers follow once the targets are placed. Scene,
 * stage and players each report to LoadFinish, and the last report moves the game on to
 * BattleDataInit. During play the mode answers for wind, arrows and archers, and ClearResource
 * hands back what was borrowed.
 */
#include "battle/modes/ModelBase.h"

#include <algorithm>

#include "battle/BattleManager.h"
#include "battle/BattleSceneWall.h"
#include "battle/archer/PlayerAuthority.h"
#include "battle/cameras/ArrowCameraLogic.h"
#include "battle/cameras/BattleCameraRoot.h"
#include "battle/cameras/CameraPosInfos.h"
#include "battle/shot/ArrowLogic.h"
#include "battle/targets/TargetBase.h"
#include "battle/targets/TargetDriver.h"
#include "battle/targets/TargetScoreBase.h"
#include "engine/anim/Tween.h"
#include "engine/core/Log.h"
#include "frame/Config.h"
#include "frame/GameDataCenter.h"
#include "frame/GameMain.h"
#include "frame/pool/PoolManager.h"

namespace wm {

namespace {

bool HasArrowIn(const PlayerBase& player, ArrowState stage) {
    return player.CurLifeArrow() && player.CurLifeArrow()->CurArrowStage() == stage;
}

}  // namespace

// False as well while there is no GameMain.
bool IsInPlay() {
    return GameMain::Instance() && GameMain::Instance()->CurGameStateType() == EGameStateType::Gameing;
}

void ModelBase::Awake() {
    mStageRoot = GetObject().AddChild("StageRoot");
}

void ModelBase::InitModel(ModelType modelType, std::shared_ptr<NewStageData> stageData,
                          std::string_view cameraPosPrefabName) {
    if (Config::IsDebug()) Log::Info("[PVP]当前模式：{}", static_cast<int>(modelType));
    mPveStageData = std::move(stageData);
    mPveStageData->ReadTargetData();
    mModelType = modelType;
    mGameResultType = EGameResultType::Non;
    mSettled = IsCanDraw = false;
    // Both counters are compared for equality, so a count left from an earlier battle would run
    // past its mark and the loading would never end.
    mLoadSum = mCurPlayerEquips = 0;
    mWindManager = {};
    SetActive(true);
    LoadCameras(std::string(cameraPosPrefabName));
}

/// One after the other, so that all that follows finds the cameras, whichever of them the pool had ready.
void ModelBase::LoadCameras(std::string anchors) {
    const auto takeAnchors = [this](CameraPosInfos& infos) {
        mCameraPosManager = infos;
        LoadPlace();
    };
    // The closure copies the anchors' name and the next step, because LoadCameras may have
    // returned by the time the camera arrives.
    const auto takeArrowCamera = [this, anchors, takeAnchors](ArrowCameraLogic& camera) {
        mArrowCamera = camera;
        camera.InitModle(*this);
        mPrefabs.Take(anchors, &GetObject(), PrefabType::Logic, takeAnchors);
    };
    mPrefabs.Take("pkBattleCameraRoot", &GetObject(), PrefabType::Logic,
                  [this, takeArrowCamera](BattleCameraRoot& rig) {
                      mBattleCamera = rig;
                      mPrefabs.Take("PkArrowCamera", &GetObject(), PrefabType::Logic, takeArrowCamera);
                  });
}

void ModelBase::LoadPlace() {
    mPrefabs.Take("pkBattleSceneWall", &GetObject(), PrefabType::Logic, [this](BattleSceneWall& wall) {
        // The wall is set from the stage data, since the targets themselves may not have arrived.
        // Starting at 0 keeps the measure from going negative.
        float farthest = 0;
        for (const TargetData& target : mPveStageData->mTargets) farthest = std::max(farthest, target.mLocalPosition.z);
        mBattleWall = wall;
        wall.SetBackWallPos(farthest);
    });
    mPrefabs.Take(mPveStageData->newStageMapName, &GetObject(), PrefabType::Scene,
                  [this](Object&) { LoadFinish(LoadType::Scene); });
    LoadTargets();
}

void ModelBase::LoadTargets() {
    const std::vector<TargetData>& targets = mPveStageData->mTargets;
    // The list has its full length, all null, before the first loan, so the check in the callback
    // holds only for the last arrival. If three targets come in the order 2, 0, 1, the stage is
    // put together at 1.
    mTargets.assign(targets.size(), nullptr);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        mPrefabs.Take(targets[i].mPrefabName, mStageRoot, PrefabType::Item, [this, i](Object& target) {
            mTargets[i] = target;
            if (std::ranges::all_of(mTargets, &Handle<Object>::Get)) SetStageNode();
        });
        // Loaded ahead, so that a target breaks in the frame of the hit.
        if (const auto remains = RemainsOf(targets[i])) {
            PoolManager::Instance()->PretreatmentPrefab(remains->name, remains->type, 1);
        }
    }
}

void ModelBase::SetStageNode() {
    const std::vector<TargetData>& targets = mPveStageData->mTargets;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        TargetDriver::Place(*mTargets[i], targets[i]);
        const int fatherID = targets[i].mFatherNodeID;
        // An ID of zero or less means no father, and the target stays directly under the stage
        // root. So does one whose father is not found, after an error in the log.
        if (fatherID <= 0) continue;
        const auto father = std::ranges::find(targets, fatherID, &TargetData::mID);
        if (father == targets.end()) {
            Log::Error("Create stage error: stageID{}, fatherNodeID:{}", mPveStageData->StageSceneName, fatherID);
        } else {
            // Data and objects share their indices, so the father's position in the data finds its
            // object.
            mTargets[i]->SetParent(mTargets[father - targets.begin()]);
        }
    }
    // A second pass, so that each driver starts with all targets placed and all parents set, even
    // where a father stands later in the list than its child.
    for (std::size_t i = 0; i < targets.size(); ++i) mTargets[i]->GetOrAdd<TargetDriver>().Init(targets[i]);

    // Without a running face there is nothing to score on. The battle is given up before the stage
    // reports, and no archers are created.
    if (std::ranges::none_of(mStageRoot->GetAllInChildren<TargetScoreBase>(), &Component::IsRunning)) {
        return BattleManager::Instance()->Abandon("none of its targets has a face");
    }
    LoadFinish(LoadType::Stage);
    CreatePlayers();
}

void ModelBase::LoadArcher(std::string_view prefabName, std::function<void(PlayerBase&)> setUp) {
    mPrefabs.Take(prefabName, &GetObject(), PrefabType::Item, [this, setUp = std::move(setUp)](PlayerBase& player) {
        auto* authority = dynamic_cast<PlayerAuthority*>(&player);
        if (authority) mAuthority = authority;
        // The player's own archer goes to the front, whichever archer loads first.
        mPlayers.emplace(authority ? mPlayers.begin() : mPlayers.end(), player);
        // Set before setUp runs, so that equipment which setUp asks for finds the call in place
        // even if it is ready at once.
        player.SetEquipCall([this] {
            if (PlayerCount() > 1) Log::Info("当前加载的玩家数量{}", mCurPlayerEquips);
            // With two archers the first brings the count to 1 and the second reports for both.
            if (++mCurPlayerEquips == PlayerCount()) LoadFinish(LoadType::Player);
        });
        setUp(player);
        Log::Info("{}玩家创建成功：玩家类型{}  ，玩家ID:{}", PlayerCount() > 1 ? "[PVP]" : "",
                  static_cast<int>(player.CurPlayerType()), player.PlayerID());
    });
}

void ModelBase::LoadFinish(LoadType) {
    // The argument is not read: the parts may finish in any order and only their number counts. A
    // report beyond the last would not change the state again.
    if (++mLoadSum != static_cast<int>(LoadType::End)) return;
    Log::Info("切换状态BattleDataInit");
    GameMain::Instance()->ChangeState(EGameStateType::BattleDataInit);
}

void ModelBase::InitBattleData() {
    for (PlayerBase* player : mPlayers) player->InitBattleData();
    mBattleCamera->InitBattleData(*this);
}

void ModelBase::GameExit() {
    mGameResultType = EGameResultType::Deserter;
    RestPlayerAni();
}

void ModelBase::GameResurrect(int) {
    RestPlayerAni();
}

void ModelBase::Settle() {
    // The flag is set before GameSettlement runs, so a call to Settle from within it does nothing.
    if (!std::exchange(mSettled, true)) GameSettlement();
}

void ModelBase::ClearResource() {
    CancelInvoke();
    ForgetPanel();
    // The archers return their equipment and arrows while they are still on loan themselves;
    // ReturnAll comes last. The list is emptied before the loop begins.
    for (PlayerBase* player : std::exchange(mPlayers, {})) player->GameOver();
    mAuthority = nullptr;
    mTargets.clear();
    // A tween left running would go on moving objects that already lie in the pool.
    Tweens::KillTree(GetObject());
    Log::Info("游戏结束！");
    mPrefabs.ReturnAll();
}

void ModelBase::ForgetPanel() {
    mChangeWindUI = nullptr;
    mHitRingUI = mGameSettlementUI = nullptr;
}

void ModelBase::ShootHit(PlayerBase& player, const HitTargetInfo&) {
    player.ArrowHit();
}

void ModelBase::RequestEnd(EGameStateType state) {
    // Outside play the request is dropped, so once one request has ended play, a second cannot
    // replace its state.
    if (IsInPlay()) GameMain::Instance()->ChangeState(state);
}

void ModelBase::ChangeWind(int windLevel) {
    mWindManager.ResetWindOffeset(windLevel);
    Notify(mChangeWindUI, mWindManager.CurWindInfo());
}

Vec3 ModelBase::CurWindOffset() const {
    if (GameDataCenter::Instance()->Cheats.noWind) return {};
    // The resistance is a factor on the wind that remains: 1 leaves all of it, 0.25 a quarter.
    return mWindManager.CurWindOffset() * GameDataCenter::Instance()->mPlayerBattleAttributeInfo.CurWindResist;
}

void ModelBase::ReadyArchers() {
    IsCanDraw = true;
    for (PlayerBase* player : mPlayers) player->ReadyShoot();
}

void ModelBase::RestPlayerAni() {
    // Only an arrow in its Birth stage has its draw stopped; one in flight goes on to its hit.
    if (mAuthority && HasArrowIn(*mAuthority, ArrowState::Birth)) mAuthority->StopDraw();
}

bool ModelBase::IsAnyArrowFlying() const {
    return std::ranges::any_of(mPlayers, [](const PlayerBase* player) { return HasArrowIn(*player, ArrowState::Fly); });
}

PlayerBase* ModelBase::GetPlayerByID(int playerID) const {
    const auto found = std::ranges::find(mPlayers, playerID, &PlayerBase::PlayerID);
    // Null when no archer has this ID.
    return found == mPlayers.end() ? nullptr : found->Get();
}

void ModelBase::RestBattleWall() {
    // Unlike the first placing, this measures where the targets stand now, so it takes in those
    // that have moved since loading.
    float farthest = 0;
    for (const Object* target : mTargets) farthest = std::max(farthest, target->Position().z);
    if (mBattleWall) mBattleWall->SetBackWallPos(farthest);
}

}  // namespace wm
