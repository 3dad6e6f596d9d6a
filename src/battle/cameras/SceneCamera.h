#pragma once

#include "battle/archer/PlayerType.h"
#include "engine/scene/Component.h"

namespace wm {

class Camera;

/// Shows the stage. It zooms at full draw, and scrolls by the part of the aim that the sight cannot travel.
class SceneCamera : public Component {
public:
    void InitBattleData();
    /// The stronger the sight, the farther the scene scrolls.
    void ChangeCameraMoveSpeed();
    void ChangeBowState(CameraState state);
    void CameraTouchMove(Vec2 velocity, Vec2 equipmentShift);

    Camera& CurCamera() const { return *mCamera; }

private:
    void Awake() override;

    Handle<Camera> mCamera;
    /// The whole aim, as a lens shift.
    Vec2 movePos{};
};

/// How long both cameras take to close in with the player's bow.
float ZoomSeconds();

}  // namespace wm
