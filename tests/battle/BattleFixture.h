#pragma once

#include <gtest/gtest.h>

#include "battle/BattleManager.h"
#include "battle/archer/PlayerAuthority.h"
#include "battle/modes/ModelBase.h"
#include "battle/targets/TargetBase.h"
#include "battle/targets/TargetScoreBase.h"
#include "frame/GameMain.h"
#include "support/Archer.h"

namespace wm {

/// The game in its lobby, an archer, and stages made up on the spot.
class BattleTest : public testing::Test {
protected:
    using enum EGameStateType;

    BattleTest() {
        game.settings.Set("ad-test-mode", "true");
        game.StartInLobby();
    }

    static TargetData Target(std::string prefab, Vec3 position, TargetType type = TargetType::Non,
                             TargetDeathType death = TargetDeathType::Down) {
        return {.mPrefabName = "pkTarget_" + prefab,
                .mLocalPosition = position,
                .mLocalScale = Vec3(1),
                .mHP = 1,
                .mTargetType = type,
                .mDeathType = death};
    }
    static TargetData Rings(Vec3 position = {0, 0, 15}) { return Target("ring", position); }
    static TargetData Plate(Vec3 position) {
        TargetData plate = Target("plate", position, TargetType::Normal, TargetDeathType::Broken);
        plate.mIsPierce = true;
        return plate;
    }
    static OnceAnimation Move(Vec3 by, float seconds) {
        return {.animation_Pos_Type = Animation_Pos_Type::PingYi, .AP_Pos = by, .AP_Time = seconds};
    }

    /// Windless, with the third star at `topScore`.
    static std::shared_ptr<NewStageData> Stage(ModelType mode, int condition, int topScore,
                                               std::vector<TargetData> targets = {Rings()}) {
        return std::make_shared<NewStageData>(
            NewStageData{"1101", topScore / 3, topScore / 2, topScore, condition, 0, mode, "pkMeadow", "", targets});
    }
    /// A stage that a few arrows cannot end.
    static std::shared_ptr<NewStageData> Practice(std::vector<TargetData> targets = {Rings()}) {
        return Stage(ModelType::PveNormal, 99, 999, std::move(targets));
    }

    static EGameStateType State() { return GameMain::Instance()->CurGameStateType(); }
    PlayerAuthority& Bowman() const { return *archer.Model().CurAuthority(); }
    TargetScoreBase& Face(int index = 0) const { return *archer.Faces().at(index); }
    /// A whole shot at a point that far from the centre of a ring target.
    int ShootRings(Vec2 offset) { return archer.ShootAt(Face().GetObject(), {offset, -Face().Thickness()}); }
    /// Lets an arrow go at the first face, and does not wait for it.
    void Loose() {
        archer.WaitUntilReady();
        archer.Draw();
        archer.AimAt(Face().GetObject(), {});
        archer.Release();
    }
    void BackToLobby() {
        GameMain::Instance()->ChangeState(Lobby);
        game.WaitForState(LobbyFinish);
    }

    Driver game;
    Archer archer{game};
};

}  // namespace wm
