/*
 * Zooms the stage camera by changing its sensor width, and scrolls it by what the equipment
 * camera's shift leaves over of the aim. InitBattleData sets the scroll border from the player's
 * sight before the first draw.
 */
#include "battle/cameras/SceneCamera.h"

#include "battle/BattleConfig.h"
#include "battle/TuningPanel.h"
#include "engine/anim/Tween.h"
#include "engine/render/Camera.h"
#include "frame/GameDataCenter.h"

namespace wm {

namespace {

/// What the sideways scroll tends to as the zoom grows.
constexpr float kWidestBorder = 2;

const BattleAttributeInfo& Attributes() {
    return GameDataCenter::Instance()->mPlayerBattleAttributeInfo;
}

}  // namespace

WINDMARK_COMPONENT(SceneCamera);

float ZoomSeconds() {
    // A draw speed of 2 halves the time.
    return BattleConfig::Instance()->mCameraDrawTimer / Attributes().CurDrawBowSpeed;
}

void SceneCamera::Awake() {
    mCamera = Require<Camera>();
}

void SceneCamera::InitBattleData() {
    ChangeCameraMoveSpeed();
    if (TuningPanel* tuning = TuningPanel::InTestMode()) {
        tuning->EChangeAttribute.Subscribe(this, [this] { ChangeCameraMoveSpeed(); });
    }
}

void SceneCamera::ChangeCameraMoveSpeed() {
    BattleConfig& config = *BattleConfig::Instance();
    // An aim value of half the resting sensor width gives a zoom of 0.5, and so a border halfway
    // between kSceneBorder and 2.
    const float zoom = 1 - Attributes().CurAimValue / config.mSceneCameraSensor;
    const float border = glm::mix(BattleConfig::kSceneBorder, kWidestBorder, zoom);
    config.mXBorderS = {-border, border};
}

void SceneCamera::ChangeBowState(CameraState state) {
    // A zoom still running would overwrite the width that a reset puts back.
    Tweens::Kill(*this);
    if (state == CameraState::Nearer) {
        Tweens::Value(*this, mCamera->sensorSize.x, Attributes().CurAimValue, ZoomSeconds(),
                      [this](float width) { mCamera->sensorSize.x = width; });
        return;
    }
    mCamera->lensShift = movePos = {};
    mCamera->sensorSize.x = BattleConfig::Instance()->mSceneCameraSensor;
}

void SceneCamera::CameraTouchMove(Vec2 velocity, Vec2 equipmentShift) {
    const BattleConfig& config = *BattleConfig::Instance();
    const Vec2 step = velocity * DeltaTime();
    // If the aim adds up to 0.5 and the equipment camera has stopped at 0.3, the scene takes the
    // remaining 0.2 and its lens goes to -0.2.
    const Vec2 wanted = movePos + step - equipmentShift;
    const Vec2 shift{config.mXBorderS.Clamp(wanted.x), config.mYBorderS.Clamp(wanted.y)};
    // An axis that is at its border does not take the step.
    movePos += step * Vec2(glm::equal(shift, wanted));
    mCamera->lensShift = -shift;
}

}  // namespace wm
