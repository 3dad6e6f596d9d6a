#pragma once

#include "engine/anim/Ease.h"
#include "frame/panels/UIBase.h"

namespace wm {

class Button;
class Graphic;
class ModeCard;
class Slider;

/// The home page: the cards of the four modes and the ways to the rewards, over the 3D scene.
class UIModeChoosePanel : public UIBase {
public:
    void Init() override;
    void Removed() override;
    /// The dots of the reward centre and the luck wheel.
    void SetEventRedDotState();

    // No entry uses these.
    static void CreatCutscenesPanel(Action action);
    static void AnimationCallBack(Object& effect, Vec3 position) { effect.SetLocalPosition(position); }
    void AdvPreferSetLock(int) {}

    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void InitText();
    void ClassicSetLock();
    void ShowGoals();
    void SetRedModeDotState();
    void SetRewardRedDot();
    void CheckLuckWheelRedDot();
    void PopIn();
    void SharkStart();
    void MenuArrowButtonClick();
    void HideMenu(bool hide);
    void BtnClickGiftCenter();

    /// All that slides with the side arrow, and where each stands while it is in view.
    std::vector<Handle<Object>> ModeObjects;
    std::vector<float> mRestX;
    /// In the order in which modes unlock.
    std::vector<Handle<ModeCard>> mCards;
    Handle<Button> menuArrowButton;
    Handle<Object> menuArrowImage, New_PVPRedDot, New_Adventure, RedDot_Reward, Red_DotLuckWheel;
    Handle<Slider> mArenaGoal, mAdventureGoal;
    Handle<Graphic> Obj_PVPLimitTiao;
    Curve AniCurve;
    float duration = 0.5f;
    bool isMenuHide = false;
};

}  // namespace wm
