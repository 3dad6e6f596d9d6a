#pragma once

#include "lobby_ui/wheels/UIWheelBase.h"

namespace wm {

/// The free wheel: one spin a day for nothing, then a few for a video each. The account service's clock decides.
class UILuckWheelItem1 : public UIWheelBase {
public:
    enum class State { Free, RV, NoChance };
    enum class RequestState { Login, Play };

    UILuckWheelItem1() : UIWheelBase(WheelType::FreeWheel) {}

    void Init() override;
    void Describe(Fields& fields) override;

private:
    void PayAndPlay() override;
    void CreatInComePanel() override;

    /// The time by which days and cool-downs are judged.
    DateTime CheckGMState() const;
    void PosQuest(RequestState request);
    void EndQuest();
    void PosTimeOut();
    void SetSeverTime(DateTime time);
    void SetPlayToSevers(DateTime time);

    void CheckNewDays();
    void CheckNowState();
    void ShowTimeCount();
    void CheckHasFreeChance();
    void SetBtnShowState(bool IsGray);
    bool IsCoolingDown() const { return span > TimeSpan{}; }

    Handle<Object> ClickMask, FreeRvIcon;
    Handle<Image> BtnPlay;
    DateTime mSeverTime;
    /// What is left of the cool-down.
    TimeSpan span;
    State nowState = State::NoChance;
};

}  // namespace wm
