#pragma once

#include "battle/TuningPanel.h"

namespace wm {

class Label;
class TextInput;

/// Overrides the archer's numbers and the cameras' in the test mode, and shows what each shot measured.
class TouchUITest : public TuningPanel {
public:
    void OpenSeting();
    /// Applies nothing, and stays open, while an input is not a number.
    void ConfirmSeting();

    float TouchMax() const override;
    int WindAngle() const override;
    void ShowTouch(Vec2 movement, float speed, float max) override;
    void SetCurArrowFlyTimer(float seconds, float distance) override;
    void SetDistance(float distance) override;
    void Describe(Fields& fields) override;

    Event<float> EChangeTargetDistanc, EChangeWind;

private:
    void Start() override;

    Handle<Label> mShowInfo, mArrowFlyTimer, mTargetDistance;
    Handle<Object> mBtSeting, mSetingPanel;
    Handle<TextInput> mCameraInput, mCameraSet2, mBowPower, mBowSpeed, mArrowWindResisit, mAimValue, mCameraTimer;
    Handle<TextInput> mTargetDistanceInput, mWindFoceInput, mWindAngleInput;
};

}  // namespace wm
