/*
 * Runs the lobby's frame: it shows the player's data at the top, opens full pages from the dock
 * and leads back from them. SetNowType dresses the frame for a page, while the pages themselves
 * are opened and removed through NewUIManager, so the two must be kept in step here. mNowType,
 * LastState and BtnClickReturnAction hold the way back, which is one step deep. Init clears them,
 * starts the life clock, subscribes and then draws everything once. Pages arrive through
 * callbacks, so work that needs a page is handed over with the request.
 */
#include "lobby_ui/main/UIMainMenuPanelNew.h"

#include "battle_ui/UIPlayerLevelPanel.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Widgets.h"
#include "frame/Config.h"
#include "frame/GameMain.h"
#include "frame/audio/AudioManager.h"
#include "frame/panels/NewUIManager.h"
#include "frame/util/NumberManager.h"
#include "lobby_ui/ReportClick.h"
#include "lobby_ui/equipment/UIEquipmentPanelNew.h"
#include "lobby_ui/home/UIModeChoosePanel.h"
#include "lobby_ui/main/LifeClock.h"
#include "lobby_ui/settings/ChangeName.h"
#include "lobby_ui/settings/pkUISettingPanel.h"
#include "lobby_ui/shop/pkUIShopPanel.h"
#include "lobby_ui/tasks/UITaskImg.h"
#include "progress/SaveManager.h"
#include "progress/shop/SubscribeManager.h"
#include "tools/cheats/pkUIGMPanel.h"

namespace wm {
namespace {

// The tips stand lower on the home page than on the others.
constexpr float kTipsY = -161, kTipsYAtHome = -268;

NewUIManager& Panels() {
    return *NewUIManager::Instance();
}

/// The lobby's backdrop, drawn oversize so that its animation never shows an edge.
class UIMainPanelBG : public Component {
    static constexpr float kOversize = 1.1f;

    void Awake() override {
        GetObject().SetLocalScale(kOversize);
        GetObject().GetOrAdd<Animator>();
    }
};

}  // namespace

WINDMARK_COMPONENT(UIMainMenuPanelNew);
WINDMARK_COMPONENT(UIMainPanelBG);

void UIMainMenuPanelNew::Describe(Fields& fields) {
    fields.Ref("Txt_PlayerMoney", Txt_PlayerMoney).Ref("Txt_PlayerDiamond", Txt_PlayerDiamond);
    fields.Ref("PlayerName", PlayerName).Ref("ImgPlayerFace", ImgPlayerFace).Ref("LifeClock", mLifeClock);
    fields.Ref("EquipmentBackImage", EquipmentBackImage).Ref("ShopBackImage", ShopBackImage);
    fields.Ref("ModeBackImage", ModeBackImage).Ref("SettingBackImage", SettingBackImage);
    fields.Ref("BtnSetting", BtnSetting).Ref("Btn_Retrun", Btn_Retrun).Ref("BtnGM", BtnGM);
    fields.Ref("RedDot_Equipment", RedDot_Equipment).Ref("uiTaskImg", uiTaskImg);
    fields.Ref("PlayerLevelSlider", PlayerLevelSlider).Ref("TipsView", TipsView).Ref("mBottom", mBottom);

    fields.Action("BtnClickModeChoose", [this] { BtnClickModeChoose(); })
        .Action("BtnClickEquipment", [this](int id) { BtnClickEquipment(id); })
        .Action("BtnClickShop", [this] { BtnClickShop(); })
        .Action("BtnClickSetting", [this] { BtnClickSetting(); })
        .Action("BtnClickRetrun", [this] { BtnClickRetrun(); })
        .Action("BtnClickFace", [this] { BtnClickFace(); })
        .Action("BtnClick_GM", [this] { BtnClick_GM(); })
        .Action("Top_BtnClick", [this](int section) { Top_BtnClick(static_cast<ShopType>(section)); });
}

void UIMainMenuPanelNew::Awake() {
    // The cheat button shows in debug configurations only.
    BtnGM->SetActive(Config::IsDebug());
}

void UIMainMenuPanelNew::Init() {
    // A pooled frame would otherwise take the page of its last opening for the one on show.
    mNowType = LastState = MainMenuType::Non;
    // An action left from an earlier opening must not run at the first return of this one.
    BtnClickReturnAction = nullptr;
    GameMain::Instance()->SetCurLanguage(Profile().GetPlayerLanguages());
    // This may credit lives before the frame listens for changes. The refresh below then shows the
    // result and starts the countdown.
    mLifeClock->Begin(Opening());
    Subscribe();
    RefreshShowPlayerData();
    RefreshShowPlayerFace();
    ChangePlayerName();
    SetDotState();
    uiTaskImg->Init();
}

void UIMainMenuPanelNew::Subscribe() {
    // A change of coins or diamonds also refreshes the equipment dot.
    const auto showWealth = [this] {
        RefreshShowPlayerGoldAndDia();
        SetDotState();
    };
    SaveManager& profile = Profile();
    // Each subscription is tied to this opening, which is why Removed has none to undo.
    profile.ReFlashCoin.Subscribe(Opening(), showWealth);
    profile.ReFlashDia.Subscribe(Opening(), showWealth);
    profile.ChangeTopShowPlayerDate.Subscribe(Opening(), [this] { RefreshShowPlayerData(); });
    profile.ChangeTopShowPlayerFace.Subscribe(Opening(), [this] { RefreshShowPlayerFace(); });
    Player().PlayerEquipmentRedDotSaveData_.RedDotShowAction.Subscribe(Opening(), [this] { SetDotState(); });
    ShopGuideManager::Instance()->OpenShopSecondPanel.Subscribe(
        Opening(), [this](ShopType type, Action action) { ChangeToShopModel(type, std::move(action)); });
}

void UIMainMenuPanelNew::Removed() {
    uiTaskImg->Removed();
    // Without this the clock would keep its tick, and the first-day time it has counted would not
    // reach the profile.
    mLifeClock->End();
    BtnCommonClick();
}

UIModeChoosePanel* UIMainMenuPanelNew::ModelPanel() const {
    return mModelPanel;
}

void UIMainMenuPanelNew::SetNowType(MainMenuType type) {
    using enum MainMenuType;
    // Setting the same type twice makes LastState equal to it and loses the way back, so
    // CreatShopPanel checks before it calls.
    LastState = std::exchange(mNowType, type);
    const bool isHome = type == Mode, isEquipment = type == Equipment, isShop = type == ShopFirst || type == ShopSecond;
    const bool isPlayPage = type == PVEArenaGame || type == PVEAdventure || type == PVPLimit || type == PVPRound;

    SetBtnReturnState(!isHome);
    // The pages of the play modes have no dock. They also match no tab below, so all four are
    // lowered.
    mBottom->SetActive(!isPlayPage);
    TipsView->SetActive(!isEquipment && !isShop);
    TipsView->SetAnchoredPosition({0, isHome ? kTipsYAtHome : kTipsY});
    RaiseTab(isHome ? ModeBackImage : isEquipment ? EquipmentBackImage : isShop ? ShopBackImage : nullptr);
}

void UIMainMenuPanelNew::SetBtnReturnState(bool show) {
    // Exactly one of the two buttons is visible, and the settings one only while the home page is
    // on show.
    Btn_Retrun->SetActive(show);
    BtnSetting->SetActive(!show);
}

void UIMainMenuPanelNew::RaiseTab(const Object* backImage) {
    for (const auto& tab : {EquipmentBackImage, ShopBackImage, ModeBackImage, SettingBackImage}) {
        // With nullptr, no tab matches and all are lowered.
        tab->SetActive(tab == backImage);
    }
}

void UIMainMenuPanelNew::BeginTabPage(MainMenuType type) {
    // Choosing a tab abandons the way back, so an action that waits for a return is dropped.
    // OpenHomePage therefore gets its action as an argument and not through this member.
    BtnClickReturnAction = nullptr;
    SetNowType(type);
    Panels().RemvoeCurFullRootUI();
}

/// Silent, since the lobby calls it on every entry; a press on the tab clicks by itself.
void UIMainMenuPanelNew::BtnClickModeChoose() {
    // The guard keeps a second home page from opening when the lobby is entered with one on show.
    if (mNowType != MainMenuType::Mode) OpenHomePage({});
}

void UIMainMenuPanelNew::OpenHomePage(Action then) {
    BeginTabPage(MainMenuType::Mode);
    Panels().AddUI("pkUIImgModePanel", UIMatchType::Height, UiType::Full,
                   WhileOpen([this, then = std::move(then)](UIModeChoosePanel& page) {
                       mModelPanel = page;
                       if (then) then();
                   }));
}

void UIMainMenuPanelNew::BtnClickEquipment(int ForceToJumpId) {
    // The type is set as soon as the page is asked for, so a second press is ignored even while
    // the page is on its way.
    if (mNowType == MainMenuType::Equipment) return;
    BeginTabPage(MainMenuType::Equipment);
    ReportClick("Main_Equip");
    PlayAudio(AudioEnum::pkaudio_uiButton);
    Panels().AddUI(
        "pkUIEquipmentPanelNew", UIMatchType::Height, UiType::Full,
        [id = ForceToJumpId](UIEquipmentPanelNew& page) { page.Init(SubscribeManager::GetEquipmentType(id), id); });
}

void UIMainMenuPanelNew::BtnClickShop() {
    // Only the dock's own shop counts as shown. From ShopSecond the press goes on and opens the
    // shop as a tab page.
    if (mNowType == MainMenuType::ShopFirst) return;
    BeginTabPage(MainMenuType::ShopFirst);
    ReportClick("Main_Shop");
    PlayAudio(AudioEnum::pkaudio_uiButton);
    Panels().AddUI("pkUIShopPanel", UIMatchType::Height, UiType::Full);
}

void UIMainMenuPanelNew::BtnClickSetting() {
    // The settings lie over the page on show, so only the tab changes and mNowType stays. On the
    // way out ReturnToTheModel sets the home type, which fits because the settings button is
    // visible at home only.
    RaiseTab(SettingBackImage);
    ReportClick("Main_Setting");
    Panels().AddUI("pkUISettingPanel", UIMatchType::THeight, UiType::Top, WhileOpen([this](pkUISettingPanel& panel) {
                       panel.ReturnToLastState = WhileOpen([this] { ReturnToTheModel(); });
                   }));
}

void UIMainMenuPanelNew::BtnClickFace() {
    Panels().AddUI("pkUIFacePanel", UIMatchType::THeight, UiType::Top, WhileOpen([this](ChangeName& editor) {
                       // The editor keeps this callback after it has opened, so it needs a
                       // WhileOpen of its own.
                       editor.ReFlashTopName = WhileOpen([this] { ChangePlayerName(); });
                   }));
}

void UIMainMenuPanelNew::BtnClick_GM() {
    Panels().AddUI("pkUIGMPanel", UIMatchType::THeight, UiType::Top, [this](pkUIGMPanel& cheats) {
        cheats.ReflashMainTopPlayerDate = WhileAlive([this] { RefreshShowPlayerData(); });
    });
}

void UIMainMenuPanelNew::BtnClickRetrun() {
    PlayAudio(AudioEnum::pkaudio_uiButton);
    // Removed first, so that the test below sees the page underneath, if there is one.
    if (const UiObject* page = Panels().CurFullActiveUI()) Panels().RemoveUI(page->GetObject());

    // The action comes last, so that a page which it opens lies on the one returned to.
    Action action = std::exchange(BtnClickReturnAction, nullptr);
    // When the shop was opened from home, the home page was removed, so nothing is left under it.
    // Home is then opened again and the action runs once that page has arrived. Taking the action
    // out of the member beforehand matters, since BeginTabPage clears it.
    if (!Panels().CurFullActiveUI()) return OpenHomePage(std::move(action));
    ReturnToLastType();
    RunOnce(action);
}

// The two cases that only raise a tab leave mNowType and the return button as they are. A type
// without a case, such as Non, lowers every tab.
void UIMainMenuPanelNew::ReturnToLastType() {
    using enum MainMenuType;
    switch (LastState) {
        case PVEArenaGame:
        case PVEAdventure: return SetNowType(PVEArenaGame);
        case Equipment:
        case PVPLimit:
        case PVPRound: return SetNowType(LastState);
        case ShopFirst: return RaiseTab(ShopBackImage);
        case Mode: return RaiseTab(ModeBackImage);
        default: return BtnCommonClick();
    }
}

void UIMainMenuPanelNew::Top_BtnClick(ShopType type) {
    PlayAudio(AudioEnum::pkaudio_uiPopUp);
    // The empty action means that nothing further happens on return.
    ChangeToShopModel(type, {});
}

void UIMainMenuPanelNew::ChangeToShopModel(ShopType type, Action action) {
    // Home gives way to the shop, and BtnClickRetrun opens it anew. Any other page stays and the
    // shop lies on top of it.
    if (mNowType == MainMenuType::Mode) Panels().RemvoeCurFullRootUI();
    CreatShopPanel(type, std::move(action));
}

void UIMainMenuPanelNew::CreatShopPanel(ShopType type, Action action) {
    const bool wasShown = mNowType == MainMenuType::ShopSecond;
    // While the shop is already shown this way, a further call changes the section only. The first
    // action and LastState are kept, and the new action is dropped.
    if (!wasShown) {
        BtnClickReturnAction = std::move(action);
        SetNowType(MainMenuType::ShopSecond);
    }
    const UiObject* page = Panels().CurFullActiveUI();
    // A shop on top, also one opened from the dock, just switches its section.
    if (pkUIShopPanel* shop = page ? page->Get<pkUIShopPanel>() : nullptr) return shop->ShowGoodsType(type);
    // The type is set but the shop is not the page on top. No second one is asked for.
    if (wasShown) return;
    Panels().AddUI("pkUIShopPanel", UIMatchType::Height, UiType::Full,
                   [type](pkUIShopPanel& shop) { shop.ShowGoodsType(type); });
}

void UIMainMenuPanelNew::RefreshShowPlayerData() {
    // The cheat panel holds this call under WhileAlive, which does not ask whether the frame is
    // open, so the test is made here.
    if (!IsOpen()) return;
    mLifeClock->CheckReSetLifeState();
    RefreshShowPlayerGoldAndDia();
    PlayerLevelSlider->Init(0, false);
}

void UIMainMenuPanelNew::RefreshShowPlayerGoldAndDia() {
    Txt_PlayerMoney->SetText(NumberManager::GetNum(Player().PlayerMoney));
    Txt_PlayerDiamond->SetText(NumberManager::GetNum(Player().PlayerDiamond));
}

void UIMainMenuPanelNew::RefreshShowPlayerFace() {
    ImgPlayerFace->SetSprite(Profile().GetPlayerFace());
}

void UIMainMenuPanelNew::ChangePlayerName() {
    PlayerName->SetText(Profile().GetPlayerName());
}

void UIMainMenuPanelNew::SetDotState() {
    RedDot_Equipment->SetActive(Player().PlayerEquipmentRedDotSaveData_.GetHasRedDotShow());
}

}  // namespace wm
