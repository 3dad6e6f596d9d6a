/*
 * Stops a player without lives on the way into a stage and trades a video for one life. Init keeps
 * the state that was asked for; a watched video adds the life and enters that state, while an
 * unwatched one frees the buttons for another try. Closing gives the attempt up, unless it was a
 * retry and a life has come back.
 */
#include "battle_ui/stage/UINoLifePanelNew.h"

#include "battle_ui/Services.h"
#include "battle_ui/stage/StageEntry.h"
#include "config/tables/ExConfig.h"
#include "engine/scene/Fields.h"
#include "platform/analytics/EGameDottingType.h"
#include "platform/analytics/GameDotting.h"
#include "progress/SaveManager.h"

namespace wm {

WINDMARK_COMPONENT(UINoLifePanelNew);

void UINoLifePanelNew::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields.Action("BtnClose_Click", [this] { BtnClose_Click(); }).Action("BtnFree_Click", [this] { BtnFree_Click(); });
}

void UINoLifePanelNew::Init(EGameStateType state) {
    TempEGameStateType = state;
    IsShow = true;
    ScaleIn();
    BattleServices::Attribute(EAttributionDottingType::show_nolifepanel);
    GameDotting::Instance()->SetDotting(EGameDottingType::NoLife);
}

void UINoLifePanelNew::BtnFree_Click() {
    if (!TakeFirstPress()) return;
    BattleServices::ShowAd(EAdsSourceType::PVE_NoEnergy, ExConfig::mData().adPveGetEnergy,
                           WhileOpen([this](bool watched) { watched ? TakeFreeLife() : AllowPress(); }));
    BattleServices::Attribute(EAttributionDottingType::click_watch_video_in_no_life);
}

void UINoLifePanelNew::TakeFreeLife() {
    RemoveSelfUI();
    // The life is added before the state changes. EnterNow does not check lives, so this path
    // cannot lead back to the panel.
    Profile().SetPlayerLife(1, true);
    StageEntry::EnterNow(TempEGameStateType);
}

void UINoLifePanelNew::BtnClose_Click() {
    if (!TakeFirstPress()) return;
    RemoveSelfUI();
    // A life may have come back while the panel was open.
    if (TempEGameStateType == EGameStateType::BattleRetry && StageEntry::HasLifeToPlay())
        StageEntry::Enter(TempEGameStateType);
}

}  // namespace wm
