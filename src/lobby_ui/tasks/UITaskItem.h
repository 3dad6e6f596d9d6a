#pragma once

#include "config/tables/RewardTables.h"
#include "frame/panels/UIBase.h"

namespace wm {

class Button;
class Image;
class Label;
class Slider;

/// One daily task. Its button leads to where the task is done, and then collects the reward.
class UITaskItem : public Component {
public:
    void SetData(DailyTasksData& task);
    const DailyTasksData* GetData() const { return mCurrentdata; }
    void Highlight(bool on);
    void ClickButton();

    void Describe(Fields& fields) override;

    /// Run before the player is led away.
    Action CallBaceClickGo;

private:
    void ShowProgress();
    void ShowButton();
    void ShowLock();
    void ClickCompleted();
    void ClickGo();

    DailyTasksData* mCurrentdata = nullptr;
    Handle<Label> mInfo, mCurrentSchedule, mRewardCount, mCurrentType, mLockText;
    Handle<Slider> mSchedule;
    Handle<Image> mReward, mImg, mSlider, mBGImg;
    Handle<Object> mNoLockItemBG;
    Handle<Button> mClickButton;
    Color mDoneColor, mRunningColor;
};

/// Shows a task's reward until a tap sends it into the currency bar.
class pkUITasksRewardBGPanel : public UIBase {
public:
    using UIBase::Init;
    void Init(const DailyTasksData& task);
    void Describe(Fields& fields) override;

private:
    void Fly();

    Handle<Image> ImgReward;
    Handle<Label> TexRewardNum;
    DailyTasksData reward;
};

}  // namespace wm
