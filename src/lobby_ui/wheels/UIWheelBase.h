#pragma once

#include "config/tables/WheelTables.h"
#include "lobby_ui/wheels/UILuckWheelPanel.h"
#include "widgets/currency/UICoinFlyImgTop.h"

namespace wm {

enum class LuckyWheelState { Idel, Running };

/// A luck wheel: its set of prizes, the draw, the turn and the pop-up. Each kind of wheel adds what a spin costs.
/// A prize is granted before the wheel turns, so quitting in mid-spin loses nothing.
class UIWheelBase : public UIBase {
public:
    using WheelType = UILuckWheelPanel::WheelType;

    void Init() override;
    void BtnClickToPlay();
    void BtnRuleClick();
    /// Draws and stores a new set of prizes, which fades in.
    virtual void RandomRewardInTheFirstTime();

    void Describe(Fields& fields) override;

protected:
    /// How a spin was paid for, by the numbers of its event. A cheat's spin is not reported.
    enum class SpinKind { Cheat, Free, Video, Diamonds, Tap };

    explicit UIWheelBase(WheelType type) : mNumber(static_cast<int>(type)) {}

    /// Settles the cost of a spin and then calls WheelStartToPlay.
    virtual void PayAndPlay() { WheelStartToPlay(SpinKind::Tap); }
    void WheelStartToPlay(SpinKind kind);
    virtual void CreatInComePanel();

    Handle<Label> BtnCostText;
    int WheelRunningTime = 7;

private:
    TurnplateRewardC::Prizes AllFreeReward() const { return TurnplateRewardC::OfWheel(mNumber); }
    void SetEffectStateInTheFirstTime();
    void SetEffect(LuckyWheelState state);
    /// Takes up the stored set; false when it cannot be spun.
    bool CheckRewardByID();
    void ShowRewardInTheWheel();
    /// Draws a prize by weight and gives its slot.
    int RandomReward() const;
    void GiveReward(const TurnplateRewardData& prize);
    void CheckHaveEquipmentOrNot(int itemId);
    void WheelToGoAction(const Object& slot);
    void PlaySpinSound() const;
    void ReportSpin(SpinKind kind) const;

    const int mNumber;
    Handle<Object> Wheel, IdelEffect, RunningEffect;
    Handle<CanvasGroup> AllReward;
    std::vector<Handle<Object>> IconRotation;
    /// The sound with which this wheel announces its prize.
    std::string mChime;

    TurnplateRewardC::Prizes ShowReward;
    int MaxWeight = 0;

    TurnplateRewardData mRewardData;
    UICoinFlyImgTop::ShowType mCoinFlyType{};
    /// What was paid in place of a piece that the player owned already.
    int RewardThisEquipment = 0;
    bool IsCoinFly = true;
};

/// The premium wheel.
class UILuckWheelItem3 : public UIWheelBase {
public:
    UILuckWheelItem3() : UIWheelBase(WheelType::SmallLuxury) {}
};

/// The luxury wheel.
class UILuckWheelItem4 : public UIWheelBase {
public:
    UILuckWheelItem4() : UIWheelBase(WheelType::BigLuxury) {}
};

}  // namespace wm
