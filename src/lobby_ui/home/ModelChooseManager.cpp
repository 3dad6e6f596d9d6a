/*
 * Turns taps on the home page's entries into pages and windows. A play entry marks its mode as
 * seen, reports the click and goes through OpenPlayPage, whose delivery sets up the new page once
 * it is there. The reward centre and the wheel open through their own panel classes instead.
 */
#include "lobby_ui/home/ModelChooseManager.h"

#include "battle_ui/versus/entry/UIPVPMenuPanel.h"
#include "frame/GameDataCenter.h"
#include "frame/audio/AudioManager.h"
#include "frame/overlays/UICutscenesPanel.h"
#include "frame/overlays/UISimpleCommonTips.h"
#include "frame/panels/NewUIManager.h"
#include "lobby_ui/ReportClick.h"
#include "lobby_ui/chapters/pkUIPVEMapPanelNew.h"
#include "lobby_ui/main/UIMainMenuPanelNew.h"
#include "lobby_ui/rewards/UIRewardCenterPanel.h"
#include "lobby_ui/wheels/UILuckWheelPanel.h"
#include "progress/SaveManager.h"
#include "progress/stages/StageMapUnlockManager.h"

namespace wm::ModelChooseManager {
namespace {

void Open(std::string_view name, UIMatchType canvas, UiType type, Delivery call = {}) {
    PlayAudio(AudioEnum::pkaudio_uiButton);
    NewUIManager::Instance()->AddUI(name, canvas, type, std::move(call));
}

/// Opens a page in place of all others, and dresses the lobby's frame for it.
void OpenPlayPage(std::string_view name, MainMenuType type, Delivery call) {
    // Has to come before Open, since afterwards the new page would be the current full one.
    NewUIManager::Instance()->RemvoeCurFullRootUI();
    Open(name, UIMatchType::Height, UiType::Full, std::move(call));
    // The lobby's frame may be absent; the page opens all the same.
    if (const auto frame = UIMainMenuPanelNew::_Inst()) frame->SetNowType(type);
}

void OpenVersusMenu(MainMenuType mode) {
    GameDataCenter::Instance()->PVPMeumID = 0;
    // The mode is captured by value, because the delivery can run after this function has
    // returned.
    OpenPlayPage("pkUIPVPMenuPanel", mode, [mode](UIPVPMenuPanel& menu) {
        GameDataCenter::Instance()->NowMainMode = mode;
        menu.GetObject().MoveToFront();
        menu.Restart(mode);
    });
}

}  // namespace

void BtnClickPVPTimeLimit() {
    // The home page asks this same save data whether to mark a mode as new.
    Player().PlayerModelPanelRedDotSaveData.SetPvpFastState();
    ReportClick("Main_PVP_Rush");
    OpenVersusMenu(MainMenuType::PVPLimit);
}

void BtnClickPVPRound() {
    Player().PlayerModelPanelRedDotSaveData.SetPvpRoundState();
    ReportClick("Main_PVP_Round");
    OpenVersusMenu(MainMenuType::PVPRound);
}

void BtnClickPVEArena() {
    // Also clears the adventure mark and reports an adventure click, since it shares the whole
    // path.
    BtnClickAdventure();
}

void BtnClickAdventure() {
    Player().PlayerModelPanelRedDotSaveData.SetPveAdvModelState();
    ReportClick("Main_PVE_Adventure");
    OpenPlayPage("pkUIPVEMapPanelNew", MainMenuType::PVEAdventure, [](pkUIPVEMapPanelNew& page) {
        // Set on delivery, not on the tap, and the same for both entries that lead here.
        GameDataCenter::Instance()->NowMainMode = MainMenuType::PVEArenaGame;
        page.Init(StageMapUnlockManager::GetPlayerLastPlayMapID(), {});
    });
}

void BtnClickRewardCenter(bool IsForce, int Index, Action CloseAction) {
    // Played here because this path does not pass through Open, which has the sound for the play
    // pages.
    PlayAudio(AudioEnum::pkaudio_uiButton);
    UIRewardCenterPanel::Open(IsForce, Index, std::move(CloseAction));
}

void BtnClickSignInCenter() {
    // Forces the thirty-day tab, and has nothing to run on closing.
    BtnClickRewardCenter(true, UIRewardCenterPanel::kThirtyDayTab, {});
}

void BtnClickLuckyWheel() {
    PlayAudio(AudioEnum::pkaudio_uiButton);
    UILuckWheelPanel::Open(UILuckWheelPanel::WheelType::FreeWheel);
}

void CreatCutscenesPanel(Action action) {
    UICutscenesPanel::Play(std::move(action));
}

void TaskRewardCenterCallBack(UIRewardCenterPanel& window, bool IsForce, int Index) {
    window.Init(IsForce, Index);
}

void CommonWheelTipsCallBack(UISimpleCommonTips& tip) {
    tip.Init("Common_TIPS_NoNetWork", {});
}

}  // namespace wm::ModelChooseManager
