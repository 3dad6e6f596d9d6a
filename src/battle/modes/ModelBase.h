#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "battle/BattleRecords.h"
#include "battle/PrefabLoans.h"
#include "battle/shot/WindManager.h"
#include "config/stages/NewStageData.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "frame/EGameStateType.h"

namespace wm {

class ArrowCameraLogic;
class BattleCameraRoot;
class BattleSceneWall;
class CameraPosInfos;
class PlayerAuthority;
class PlayerBase;
struct HitTargetInfo;

enum class EGameResultType { Non, Succeed, Failure, Deserter, Dogfall };
/// What the targets' motion is asked to do around a shot.
enum class AniType { Pause, Play, Kill };

/// Runs one battle: it loads the cameras, the scene, the targets and the archers, and its subclass gives the rules.
/// Models are pooled, and the pool may answer at once, so a subclass resets itself before it calls InitModel here.
class ModelBase : public Component {
public:
    enum class LoadType { Scene, Stage, Player, End };
    using RecordCallback = std::function<void(const BattleRecord&)>;

    // From the battle manager.
    virtual void InitModel(ModelType modelType, std::shared_ptr<NewStageData> stageData,
                           std::string_view cameraPosPrefabName);
    virtual void InitBattleData();
    virtual void Gameing() {}
    virtual void GameExit();
    virtual void GameResurrect(int value);
    /// Runs GameSettlement, once a battle.
    void Settle();
    void ClearResource();

    // From the archers and the arrow camera.
    virtual void Shoot(PlayerBase&) {}
    virtual void ShootHit(PlayerBase& player, const HitTargetInfo& hitInfo);
    virtual void ArrowFlyFinish(PlayerBase&) {}
    virtual void FindTarget(bool) {}

    /// Draws a new wind and shows it.
    void ChangeWind(int windLevel);
    /// How many pixels the wind moves the local archer's aim.
    Vec3 CurWindOffset() const;
    /// Ends the local archer's draw, if his arrow is still on the string.
    void RestPlayerAni();
    PlayerBase* GetPlayerByID(int playerID) const;

    PlayerAuthority* CurAuthority() const { return mAuthority; }
    /// The local archer first.
    const std::vector<Handle<PlayerBase>>& CurPlayers() const { return mPlayers; }
    const NewStageData& PveStageData() const { return *mPveStageData; }
    ModelType CurModelType() const { return mModelType; }
    EGameResultType GameResultType() const { return mGameResultType; }
    bool IsSettled() const { return mSettled; }
    bool IsAnyArrowFlying() const;
    BattleCameraRoot& BattleCamera() const { return *mBattleCamera; }
    ArrowCameraLogic& ArrowCamera() const { return *mArrowCamera; }
    CameraPosInfos& CameraPosManager() const { return *mCameraPosManager; }
    Object& StageRoot() const { return *mStageRoot; }

    // For the fight panel. Each has one slot, which is emptied when the battle is cleared.
    void RegisterChangeWindUI(std::function<void(const WindInfo&)> callback) { mChangeWindUI = std::move(callback); }
    void RegisterHitRingUI(RecordCallback callback) { mHitRingUI = std::move(callback); }
    void RegisterGameSettlementUI(RecordCallback callback) { mGameSettlementUI = std::move(callback); }

    bool IsCanDraw = false;
    Event<AniType> EChangeAniType;

protected:
    /// Calls LoadArcher as often as PlayerCount says.
    virtual void CreatePlayers() {}
    virtual int PlayerCount() const { return 1; }
    virtual void GameSettlement() {}
    /// Empties the panel's slots.
    virtual void ForgetPanel();

    /// `setUp` gives the archer its record and its equipment, which then counts towards the loading.
    void LoadArcher(std::string_view prefabName, std::function<void(PlayerBase&)> setUp);
    /// Asks for GameOver or Resurrect. Only the first request of a spell of play counts.
    void RequestEnd(EGameStateType state);

    /// Lets every archer draw.
    void ReadyArchers();
    /// Keeps the back wall behind targets that move.
    void RestBattleWall();
    void SetTestWind(float force) { mWindManager.TestResetWindOffeset(force); }

    template <class Callback, class... Args>
    static void Notify(const Callback& callback, const Args&... args) {
        if (callback) callback(args...);
    }

    RecordCallback mHitRingUI, mGameSettlementUI;

private:
    void Awake() override;
    void LoadCameras(std::string anchors);
    void LoadPlace();
    void LoadTargets();
    void SetStageNode();
    void LoadFinish(LoadType type);

    std::shared_ptr<NewStageData> mPveStageData;
    ModelType mModelType = ModelType::Test;
    EGameResultType mGameResultType = EGameResultType::Non;
    bool mSettled = false;
    WindManager mWindManager;
    std::function<void(const WindInfo&)> mChangeWindUI;

    PrefabLoans mPrefabs;
    int mLoadSum = 0, mCurPlayerEquips = 0;
    Handle<Object> mStageRoot;
    /// In the order of the stage's list.
    std::vector<Handle<Object>> mTargets;
    Handle<BattleSceneWall> mBattleWall;
    Handle<BattleCameraRoot> mBattleCamera;
    Handle<ArrowCameraLogic> mArrowCamera;
    Handle<CameraPosInfos> mCameraPosManager;
    Handle<PlayerAuthority> mAuthority;
    std::vector<Handle<PlayerBase>> mPlayers;
};

/// Whether the game state is Gameing.
bool IsInPlay();

}  // namespace wm
