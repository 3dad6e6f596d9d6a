/*
 * Puts up the pause dialog during play, halts time for a stage but not for a versus battle, and on
 * leaving notes the exit in the profile and ends the battle.
 */
#include "battle_ui/fight/UIPausePanel.h"

#include "battle/BattleManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Widgets.h"
#include "frame/GameDataCenter.h"
#include "frame/GameMain.h"
#include "frame/panels/NewUIManager.h"
#include "progress/SaveManager.h"

namespace wm {

WINDMARK_COMPONENT(UIPausePanel);

void UIPausePanel::Open() {
    if (GameMain::Instance()->CurGameStateType() != EGameStateType::Gameing) return;
    NewUIManager::Instance()->AddUI("pkUIPausePanel", UIMatchType::TWidth, UiType::Top);
}

void UIPausePanel::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields.Ref("MainInfo", MainInfo);
    fields.Action("Resume", [this] { RemoveSelfUI(); }).Action("Leave", [this] { Leave(); });
}

void UIPausePanel::Init() {
    const ModelType mode = GameDataCenter::Instance()->CurModelType();
    const bool isVersus = mode == ModelType::PvpLimit || mode == ModelType::PvpRound;
    MainInfo->SetKey(isVersus ? "PausePvp_TEXT_Describe" : "PausePve_TEXT_Describe");
    if (!isVersus) World::Current().SetTimeScale(0);
    HoldBlur();
    ScaleIn();
    // A versus battle can end behind the dialog, and then there is nothing left to leave.
    GameMain::ChangeGameStateEvent().Subscribe(Opening(), [this](EGameStateType state) {
        if (state != EGameStateType::Gameing) RemoveSelfUI();
    });
}

void UIPausePanel::Removed() {
    // Closing by either button comes through here, so a halted stage runs again. The scale becomes
    // 1 whatever it was before, also after a versus battle.
    World::Current().SetTimeScale(1);
}

void UIPausePanel::Leave() {
    // A press that arrives once the dialog is closed is dropped, so the exit is asked for only
    // once.
    if (!IsOpen()) return;
    RemoveSelfUI();
    Profile().IsLeaveInTheGame = true;
    BattleManager::Instance()->UIExitGame();
}

}  // namespace wm
