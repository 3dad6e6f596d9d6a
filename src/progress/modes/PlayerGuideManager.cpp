/*
 * Turns a tap on a guided target into the start of a mode. Opening the overlay puts the mode into
 * a shared record, and the tap handler reads it back from there. The handler first makes a stage
 * current where the mode needs one, then starts a flash whose callback changes the game state or
 * opens the matching background. A separate flag in the same record tells the next screen whether
 * the guide goes on.
 */
#include "progress/modes/PlayerGuideManager.h"

#include "config/stages/StageDataManager.h"
#include "config/tables/StageTables.h"
#include "frame/GameDataCenter.h"
#include "frame/GameMain.h"
#include "progress/Outlets.h"

namespace wm::PlayerGuideManager {
namespace {

struct Guidance {
    UnLockType unLockType = UnLockType::Classic;
    bool isGuideNext = false;
};

void PrepareFirstStage(NowPveNewMode mode, MainMenuType page) {
    GameDataCenter& play = *GameDataCenter::Instance();
    play.CurStageIndex = 1;
    play.SetCurStageData(StageDataManager::LoadStageData(StageC::GetStageID(mode, 1)));
    play.NowMainMode = page;
}

}  // namespace

void CreatGuidePanel(UnLockType unLockType, GuideType guideType, UIMatchType matchType, Object& target) {
    Shared<Guidance>().unLockType = unLockType;
    // The mode is stored before the overlay opens because the click action takes no parameter.
    // `None` passes an empty action.
    Outlets::OpenGuide(guideType, matchType, target, unLockType == UnLockType::None ? Action() : GuideClickAction);
}

UnLockType mUnLockType() {
    return Shared<Guidance>().unLockType;
}

void GuideNext() {
    Shared<Guidance>().isGuideNext = true;
}

void GuideEnd() {
    Shared<Guidance>().isGuideNext = false;
}

bool GetGuideNext() {
    return Shared<Guidance>().isGuideNext;
}

void GuideClickAction() {
    if (mUnLockType() == UnLockType::Classic) ClassicGuide();
    if (mUnLockType() == UnLockType::Adventure) AdvGuide();
    // Comes last, since the flash leads to battle loading, which needs the stage prepared above.
    CreatImgFlashPanel(mUnLockType());
}

void ClassicGuide() {
    PrepareFirstStage(NowPveNewMode::Arena, MainMenuType::PVEArenaGame);
}

void AdvGuide() {
    PrepareFirstStage(NowPveNewMode::Adventure, MainMenuType::PVEAdventure);
}

void CreatImgFlashPanel(UnLockType unLockType) {
    if (unLockType == UnLockType::Classic || unLockType == UnLockType::Adventure) {
        Outlets::Flash([] { GameMain::Instance()->ChangeState(EGameStateType::BattleResourceLoading); });
    } else if (unLockType == UnLockType::Rush || unLockType == UnLockType::Round) {
        Outlets::Flash([] { ReFlashBG(true); });
    }
}

void ReFlashBG(bool isFree) {
    Outlets::OpenMatchingBackground(isFree);
}

}  // namespace wm::PlayerGuideManager
