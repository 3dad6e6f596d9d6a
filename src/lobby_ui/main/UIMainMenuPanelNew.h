#pragma once

#include "frame/MainMenuType.h"
#include "frame/panels/UIBase.h"
#include "progress/shop/ShopGuideManager.h"

namespace wm {

class Image;
class Label;
class LifeClock;
class UIModeChoosePanel;
class UIPlayerLevelPanel;
class UITaskImg;

/// The frame that stays on screen for the whole lobby: the top bar, and the dock that switches the pages beneath it.
class UIMainMenuPanelNew : public UISingleton<UIMainMenuPanelNew> {
public:
    static Handle<UIMainMenuPanelNew> _Inst() { return Instance(); }

    void Init() override;
    void Removed() override;

    MainMenuType NowType() const { return mNowType; }
    /// Dresses the frame for a page. It opens none.
    void SetNowType(MainMenuType type);
    void ChangeToThePVEArenaGameMode() { SetNowType(MainMenuType::PVEArenaGame); }
    void ChangeToThePVEAdventureMode() { SetNowType(MainMenuType::PVEAdventure); }
    void ChangeToThePVPLimitMode() { SetNowType(MainMenuType::PVPLimit); }
    void ChangeToThePVPRoundMode() { SetNowType(MainMenuType::PVPRound); }
    void ChangeToTheShopSecondMode() { SetNowType(MainMenuType::ShopSecond); }
    void ReturnToTheModel() { SetNowType(MainMenuType::Mode); }
    /// The return button and the settings tab share one place.
    void SetBtnReturnState(bool show);

    // The dock. The tab of the page on show does nothing.
    void BtnClickModeChoose();
    /// Shows that piece first, unless the id is 0.
    void BtnClickEquipment(int ForceToJumpId);
    void BtnClickShop();
    void BtnClickSetting();
    /// Closes the page on top, and opens the home page if none is left.
    void BtnClickRetrun();

    /// Opens the shop on a section. `action` runs once, when the player returns from it.
    void ChangeToShopModel(ShopType type, Action action);
    void ChangeToShopState() {}

    // The top bar.
    void RefreshShowPlayerData();
    void RefreshShowPlayerGoldAndDia();
    void RefreshShowPlayerFace();
    void ChangePlayerName();

    /// The home page that was opened last.
    UIModeChoosePanel* ModelPanel() const;

    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void Subscribe();
    /// Raises one tab of the dock and lowers the others.
    void RaiseTab(const Object* backImage);
    void BtnCommonClick() { RaiseTab(nullptr); }
    void BeginTabPage(MainMenuType type);
    void OpenHomePage(Action then);
    void ReturnToLastType();
    void Top_BtnClick(ShopType type);
    void CreatShopPanel(ShopType type, Action action);
    void BtnClickFace();
    void BtnClick_GM();
    void SetDotState();

    Handle<Label> Txt_PlayerMoney, Txt_PlayerDiamond, PlayerName;
    Handle<Image> ImgPlayerFace;
    Handle<Object> EquipmentBackImage, ShopBackImage, ModeBackImage, SettingBackImage;
    Handle<Object> BtnSetting, Btn_Retrun, BtnGM, RedDot_Equipment;
    Handle<UITaskImg> uiTaskImg;
    Handle<Object> TipsView, mBottom;
    Handle<UIPlayerLevelPanel> PlayerLevelSlider;
    Handle<LifeClock> mLifeClock;
    Handle<UIModeChoosePanel> mModelPanel;
    MainMenuType mNowType = MainMenuType::Non, LastState = MainMenuType::Non;
    Action BtnClickReturnAction;
};

}  // namespace wm
