#pragma once

#include "engine/scene/Component.h"

namespace wm {

class Camera;
class ModelBase;
class PlayerBase;
class TargetScoreBase;

/// Chases a released arrow, closes in on the hit, and then tells the mode that the next shot may come.
class ArrowCameraLogic : public Component {
public:
    void InitModle(ModelBase& model);
    /// Starts the chase. `face` is what the shot was aimed at, or null.
    void Init(PlayerBase& shooter, Object& arrow, float distance, Vec3 hitPoint, float speed, TargetScoreBase* face);
    /// Shows the hit and hands back. A face whose target has fallen, broken or hidden leaves nothing to show.
    void HitTarget();
    /// Switches the camera off, without handing back.
    void ResetCamere();

    bool IsOn() const;

private:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;
    void LookAtArrow();
    void PlanCloseUp(int ring, float chaseSeconds);
    void ChangeTimeScale(float scale, float seconds);
    void HandBack();

    Handle<Camera> mCamera;
    Handle<ModelBase> mCurModel;
    Handle<PlayerBase> mCurPlayer;
    Handle<Object> mFlyArrow, mArrowLookPoint;
    Handle<TargetScoreBase> mHitTarget;
    Vec3 mHitPos{};
    float mFlySpeed = 0;
    bool mIsMove = false, mHasSlowedTime = false;
};

}  // namespace wm
