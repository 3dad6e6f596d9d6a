#pragma once

#include "battle/PlayerBrithManager.h"
#include "engine/core/Event.h"

namespace wm {

class ModelBase;
class PlayerCamera;
class SceneCamera;

/// The rig that carries the scene camera and the equipment camera. It opens in front of a target and then travels
/// back to the archer.
class BattleCameraRoot : public Component {
public:
    void InitBattleData(ModelBase& model);
    void InitPos();
    /// InitPos, and a call for the end of every move in this battle.
    void InitCallback(Action aniFinishCall);

    void MoveCamera();
    void MoveCamera(PlayerType firstShooter, PlayerType shooter);
    void MovePvpLimitCamera(BrithType side);
    bool IsMoving() const;

    SceneCamera& CurSceneCamera() const { return *mSceneCamera; }
    PlayerCamera& CurPlayerCamera() const { return *mPlayerCamera; }

    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void MoveTo(const Object& anchor);

    Handle<SceneCamera> mSceneCamera;
    Handle<PlayerCamera> mPlayerCamera;
    Handle<ModelBase> mCurModel;
    Action mAniFinishCall;
};

}  // namespace wm
