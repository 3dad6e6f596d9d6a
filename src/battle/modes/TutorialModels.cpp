/*
 * Runs a lesson as an arrow-limited stage in which only a scoring arrow is charged, and the
 * subclass says when the lesson is over.
 */
#include "battle/modes/TutorialModels.h"

#include "battle/cameras/BattleCameraRoot.h"
#include "engine/core/Log.h"

namespace wm {

WINDMARK_COMPONENT(ModelTutorialStage);
WINDMARK_COMPONENT(ModelAdventrueTutorial);

void TutorialModel::Gameing() {
    GameStart();
    BattleCamera().MoveCamera();
}

void TutorialModel::CountArrow(int ring) {
    if (ring > 0) SpendArrow();
}

void TutorialModel::JudgeArrow() {
    IsLessonOver() ? TutorialStageFinish() : SoloModel::JudgeArrow();
}

void TutorialModel::ArrowFlyFinish(PlayerBase& player) {
    // With a Condition of 3, a first miss leaves the count at 0 and the wind unchanged; the first
    // hit makes it 1.
    if (CurUseArrowSum() > 0) ChangeStageWind();
    SoloModel::ArrowFlyFinish(player);
}

void TutorialModel::FindTarget(bool isTarget) {
    Notify(mFindTargetStateUI, isTarget);
    Log::Info("是否瞄准目标：{}", isTarget);
}

void TutorialModel::ForgetPanel() {
    SoloModel::ForgetPanel();
    mFindTargetStateUI = nullptr;
}

}  // namespace wm
