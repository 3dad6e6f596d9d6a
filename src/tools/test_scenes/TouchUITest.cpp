/*
 * Connects the tuning panel's inputs to the running battle. When the battle data is set up, Start
 * fills the camera inputs and shows the settings button. ConfirmSeting then reads the inputs,
 * stores the numbers and raises events for listeners such as ModelLocalTest. The largest touch
 * movement and the wind angle are not part of that step: TouchMax and WindAngle read their inputs
 * afresh on each call.
 */
#include "tools/test_scenes/TouchUITest.h"

#include <fmt/core.h>

#include "battle/BattleConfig.h"
#include "engine/core/Text.h"
#include "engine/ui/controls/TextInput.h"
#include "engine/ui/graphics/Label.h"
#include "frame/GameDataCenter.h"
#include "frame/GameMain.h"

namespace wm {

WINDMARK_COMPONENT(TouchUITest);

void TouchUITest::Describe(Fields& fields) {
    fields.Ref("mShowInfo", mShowInfo).Ref("mArrowFlyTimer", mArrowFlyTimer).Ref("mTargetDistance", mTargetDistance);
    fields.Ref("mBtSeting", mBtSeting).Ref("mSetingPanel", mSetingPanel);
    fields.Ref("mCameraInput", mCameraInput).Ref("mCameraSet2", mCameraSet2).Ref("mCameraTimer", mCameraTimer);
    fields.Ref("mBowPower", mBowPower)
        .Ref("mBowSpeed", mBowSpeed)
        .Ref("mArrowWindResisit", mArrowWindResisit)
        .Ref("mAimValue", mAimValue);
    fields.Ref("mTargetDistanceInput", mTargetDistanceInput)
        .Ref("mWindFoceInput", mWindFoceInput)
        .Ref("mWindAngleInput", mWindAngleInput);
    fields.Action("OpenSeting", [this] { OpenSeting(); }).Action("ConfirmSeting", [this] { ConfirmSeting(); });
}

/// The tuning to start from exists only once the battle does.
void TouchUITest::Start() {
    GameMain::ChangeGameStateEvent().Subscribe(this, [this](EGameStateType state) {
        // Other states are ignored. Each new battle writes the configured values over whatever was
        // typed in these three inputs.
        if (state != EGameStateType::BattleDataInit) return;
        const BattleConfig& config = *BattleConfig::Instance();
        mCameraInput->SetText(fmt::format("{}", config.mTouchMoveSpeed));
        mCameraSet2->SetText(fmt::format("{}", config.mTouchMax));
        mCameraTimer->SetText(fmt::format("{}", config.mCameraDrawTimer));
        mBtSeting->SetActive(true);
    });
}

void TouchUITest::OpenSeting() {
    mSetingPanel->SetActive(true);
    mBtSeting->SetActive(false);
}

void TouchUITest::ConfirmSeting() {
    const auto cameraSpeed = ParseFloat(mCameraInput->Text()), drawSeconds = ParseFloat(mCameraTimer->Text());
    const auto distance = ParseFloat(mTargetDistanceInput->Text()), wind = ParseFloat(mWindFoceInput->Text());
    const auto power = ParseInt(mBowPower->Text()), speed = ParseInt(mBowSpeed->Text());
    const auto windResist = ParseInt(mArrowWindResisit->Text()), aim = ParseInt(mAimValue->Text());
    // The first seven only have to be numbers, so 0 passes. An empty optional compares as less
    // than any value, so aim > 0 turns away text that is not a number as well as 0 and below.
    if (!(cameraSpeed && drawSeconds && distance && wind && power && speed && windResist && aim > 0)) return;

    mSetingPanel->SetActive(false);
    mBtSeting->SetActive(true);
    // The numbers are stored before the events are raised, so a listener that reads them back sees
    // the new ones.
    GameDataCenter::Instance()->mPlayerBattleAttributeInfo.SetingAttribute(*cameraSpeed, *power, *speed, *windResist,
                                                                           *aim);
    BattleConfig::Instance()->mCameraDrawTimer = *drawSeconds;
    EChangeAttribute();
    // In the test mode this moves the targets to the new distance at once.
    EChangeTargetDistanc(*distance);
    EChangeWind(*wind);
}

float TouchUITest::TouchMax() const {
    // Falls back to the configured value while the input is not a number. A minus sign is dropped,
    // so "-8" counts as 8.
    return std::abs(ParseFloat(mCameraSet2->Text()).value_or(static_cast<float>(BattleConfig::Instance()->mTouchMax)));
}

int TouchUITest::WindAngle() const {
    // An empty or unreadable input means an angle of 0, so it does not block ConfirmSeting.
    return ParseInt(mWindAngleInput->Text()).value_or(0);
}

void TouchUITest::ShowTouch(Vec2 movement, float speed, float max) {
    mShowInfo->SetText(fmt::format("{0}      {1}   {2} {3}", movement.x, movement.y, speed, max));
}

void TouchUITest::SetCurArrowFlyTimer(float seconds, float distance) {
    // Three decimals for the time and two for the distance: 1.5 and 30 show as "1.500距离：30.00".
    mArrowFlyTimer->SetText(fmt::format("{:.3f}距离：{:.2f}", seconds, distance));
}

void TouchUITest::SetDistance(float distance) {
    mTargetDistance->SetText(fmt::format("{:.2f}", distance));
}

}  // namespace wm
