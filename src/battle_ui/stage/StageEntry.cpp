/*
 * Takes the player from a stage index to the game state that plays it. Open shows the preview or
 * the reward offer; the offer calls Choose to put the stage into GameDataCenter, and Enter to
 * start it. Enter goes through the cutscene when there is a life, and otherwise opens the no-life
 * panel, which comes back through EnterNow. Choose has to succeed first, since the state change
 * carries no stage of its own.
 */
#include "battle_ui/stage/StageEntry.h"

#include "battle_ui/offer/pkUIStageRandomRewardPanel.h"
#include "battle_ui/stage/UINoLifePanelNew.h"
#include "battle_ui/stage/UIPVEShowMissionDataPanel.h"
#include "config/language/StrUtil.h"
#include "config/stages/StageDataManager.h"
#include "config/tables/ExConfig.h"
#include "engine/core/Log.h"
#include "frame/GameDataCenter.h"
#include "frame/GameMain.h"
#include "frame/overlays/UICutscenesPanel.h"
#include "frame/overlays/UISimpleCommonTips.h"
#include "frame/panels/NewUIManager.h"
#include "progress/SaveManager.h"
#include "progress/stages/StageInforManager.h"

namespace wm {

void StageEntry::Open(int stageIndex) {
    NewUIManager& panels = *NewUIManager::Instance();
    if (ExConfig::mData().swtichPreMatchReward != 0) {
        panels.AddUI("pkUIStageRandomRewardPanel", UIMatchType::TWidth, UiType::Top,
                     [stageIndex](pkUIStageRandomRewardPanel& offer) { offer.Init(stageIndex); });
    } else {
        panels.AddUI("pkUIPVEShowMissionDataPanel", UIMatchType::TWidth, UiType::Top,
                     [stageIndex](UIPVEShowMissionDataPanel& preview) { preview.Init(stageIndex); });
    }
}

bool StageEntry::Choose(int stageIndex) {
    GameDataCenter& play = *GameDataCenter::Instance();
    const int stageId = StageC::GetStageID(play.CurPveMode, stageIndex);
    std::shared_ptr<NewStageData> stage = StageDataManager::LoadStageData(stageId);
    // A stage without a coin row is refused too, because the result page looks up its pay by this
    // id.
    const bool hasCoins = CoinC::mCoins().Contains(stageId);
    if (!hasCoins) Log::Error("The coin table has no row for stage {}", stageId);
    if (!stage || !hasCoins) {
        UISimpleCommonTips::Show("PVE_TIPS_BrokenStage");
        return false;
    }
    // Set only after both checks, so a failed choice leaves the former stage current, with its
    // index and data still matching.
    play.CurStageIndex = stageIndex;
    play.SetCurStageData(std::move(stage));
    return true;
}

bool StageEntry::HasLifeToPlay() {
    return Player().NowHP() > 0 || Player().HasUnlimitedLives();
}

void StageEntry::Enter(EGameStateType state) {
    // Lives are only checked here; the result page takes one after a loss.
    if (HasLifeToPlay()) return UICutscenesPanel::Play([state] { EnterNow(state); });
    NewUIManager::Instance()->AddUI("pkUINoLivePanel", UIMatchType::Height, UiType::Top,
                                    [state](UINoLifePanelNew& offer) { offer.Init(state); });
}

void StageEntry::EnterNow(EGameStateType state) {
    if (state == EGameStateType::BattleRetry) NewUIManager::Instance()->RemvoeCurFullRootUI();
    GameMain::Instance()->ChangeState(state);
}

std::string StageEntry::Title(int stageIndex) {
    return fmt::format("{} {}", StrUtil::GetText("PVE_Title_LEVEL"), StageInforManager::GetIndexByStageID(stageIndex));
}

void StageEntry::LightStars(std::span<const Handle<Object>> stars, int count) {
    // Each star is set either way, which clears old lights: with three stars, a count of 2 gives
    // lit, lit, dark, and 0 darkens them all.
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->At("Lit").SetActive(i < count);
}

}  // namespace wm
