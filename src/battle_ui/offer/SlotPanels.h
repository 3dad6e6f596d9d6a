#pragma once

#include <vector>

#include "frame/panels/Popup.h"

namespace wm {

class Button;
class Image;
class Label;
class Slider;
class UIStageRandomGameScrollText;
class VirtualList;
struct PreMatchRewardData;

/// One row of the reel.
class pkUIStageSlotCell : public Component {
public:
    void Init(const PreMatchRewardData& rewardData, int index);
    void Describe(Fields& fields) override;

private:
    Handle<Image> iconImage;
    Handle<Label> indexText;
};

/// The slot machine in which the offer before a stage is won. Quick taps during a countdown fill a bar that makes the
/// prizes better; then the reel spins until it runs out or is stopped.
class pkUIStageRandomSlotPanel : public Popup {
public:
    using Popup::Init;
    void Init(std::string_view title);
    void Removed() override;
    void StartButtonClick();
    void TapButtonClick();
    void StopButtonClick();
    virtual void SkipButtonClick();
    virtual void CloseButtonClick();
    void Describe(Fields& fields) override;

    /// Set by the opener.
    Action skipAction, closeAction;
    std::function<void(const PreMatchRewardData*)> finishAction;

protected:
    struct Rules {
        /// The rows at which the reel may run out, both included.
        int firstRow = 31, lastRow = 89;
        /// Seconds of spinning before it may be stopped.
        float stopDelay = 3;
        /// A stopped reel glides on to its row while the sound ends, or else jumps to the first row in view.
        bool stopsGently = true;
    };

    Rules mRules;

    /// Stops all that moves or is due, and shrinks away. False when it is closing already.
    bool Close(Action then = {});

private:
    void DrawPrizes(int minimumGain);
    const PreMatchRewardData& PrizeAt(int row) const { return *randomArray[row % randomArray.size()]; }
    Object& Reel() const;
    void ShowTapping(bool isTapping);
    void StartScrollAnimation();
    void PlaySpinSound();
    void EndSpinSound();
    void ReleaseSpinSound();
    int PickRow() const;
    void Settle(int row);
    void Halt();

    Handle<Button> goButton, tapButton, stopButton, closeButton;
    Handle<Label> titleText;
    Handle<Slider> powerSlider;
    Handle<VirtualList> scrollView;
    Handle<UIStageRandomGameScrollText> scrollText;
    Handle<Object> sparkEffect, fullPowerEffect, hotPowerEffect, buttonEffect, goldCoinEffect, figerTapEffect;
    Curve AniCurve, mOpenCurve;
    float ScrollTweenTimer = 8, cellHeight = 320, OpenTimer = 0.35f;

    /// The next tap's push.
    float delta = 1;
    std::vector<const PreMatchRewardData*> randomArray;
    Tween mSpin, mPitch;
    Handle<Object> mSpinSound;
};

/// An earlier form of the machine, with a longer spin and an abrupt stop.
class pkUIStageRandomGamePanel : public pkUIStageRandomSlotPanel {
public:
    pkUIStageRandomGamePanel() { mRules = {.firstRow = 101, .lastRow = 199, .stopDelay = 5, .stopsGently = false}; }

    /// Leaves the closing to the opener.
    void SkipButtonClick() override { RunOnce(skipAction); }
    /// Tells the opener before it has shrunk.
    void CloseButtonClick() override {
        if (Close()) RunOnce(closeAction);
    }
};

}  // namespace wm
