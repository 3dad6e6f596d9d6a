/*
 * Brings up what a battle needs without going through the game's usual screens, then changes to
 * the battle loading state. Start reads the tables first and enters the battle from the callback
 * of AddManagers, and EnterBattle stores either a stage or a versus field in GameDataCenter before
 * it changes the state.
 */
#include "tools/test_scenes/TestBattleStart.h"

#include "config/FormManager.h"
#include "config/tables/VersusTables.h"
#include "engine/core/Log.h"
#include "frame/GameDataCenter.h"
#include "frame/GameMain.h"
#include "frame/states/GameStates.h"
#include "progress/SaveManager.h"
#include "progress/shop/GameCenterLogic.h"

namespace wm {
namespace {

// Builds the stage in code, so tuning needs no stage file: one ring target with 1 HP, 30 units
// along z.
std::shared_ptr<NewStageData> TuningRange() {
    const TargetData target{
        .mPrefabName = "pkTarget_ring", .mLocalPosition = {0, 0, 30}, .mLocalScale = Vec3(1), .mID = 1, .mHP = 1};
    return std::make_shared<NewStageData>(NewStageData{.StageSceneName = "tuning",
                                                       .mModleType = ModelType::Test,
                                                       .newStageMapName = "pkMeadow",
                                                       .mTargets = {target}});
}

}  // namespace

WINDMARK_COMPONENT(TestBattleStart);

void TestBattleStart::Start() {
    FormManager::ReadFroms();
    AddManagers(WhileAlive([this] {
        StartOutsideServices();
        GameMain::Instance()->GetObject().Add<GameCenterLogic>();
        EnterBattle();
    }));
}

void TestBattleStart::EnterBattle() const {
    GameDataCenter& state = *GameDataCenter::Instance();
    if (mTuning) {
        state.SetCurStageData(TuningRange());
    } else if (const PvpFieldData* field = PvpFieldInfoC::mPvpFields().Find(0)) {
        Profile().RandomAIInfo();
        state.SetCurPVPFieldData(*field);
    } else {
        // Returns before the state change, so no battle starts without a field.
        return Log::Error("The table of versus fields has no row 0");
    }
    GameMain::Instance()->ChangeState(EGameStateType::BattleResourceLoading);
}

}  // namespace wm
