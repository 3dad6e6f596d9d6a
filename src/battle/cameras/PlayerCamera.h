#pragma once

#include "battle/archer/PlayerType.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace wm {

class Camera;

/// Shows the arm, the bow and the sight over the scene. Aiming shifts its lens, which moves the sight on the screen:
/// the finger changes the aim's velocity, so the sight drifts on when the finger rests.
class PlayerCamera : public Component {
public:
    void ChangeState(CameraState state);

    Camera& CurCamera() const { return *mCamera; }
    /// Whether the finger aims.
    bool IsTouch() const { return mIsTouch; }
    /// Lens shift a second.
    Vec2 MoveValue() const { return mMoveValue; }

    /// Each frame of aiming: the velocity, and this camera's shift.
    Event<Vec2, Vec2> mEMoveScene;

private:
    void Awake() override;
    void Update() override;

    Handle<Camera> mCamera;
    Vec3 mRestPosition{};
    Vec2 mMoveValue{};
    bool mIsTouch = false;
};

}  // namespace wm
