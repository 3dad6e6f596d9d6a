/*
 * Adapts the common battle mode to a range where one archer shoots and the tuning panel changes
 * the target distance and the wind during play. InitBattleData subscribes to the panel's events,
 * and CreatePlayers gives the archer a new battle record once it has loaded. The panel in the
 * scene has to be a TouchUITest, since its events are declared there.
 */
#include "battle/archer/PlayerAuthority.h"
#include "battle/cameras/ArrowCameraLogic.h"
#include "battle/cameras/BattleCameraRoot.h"
#include "battle/modes/ModelBase.h"
#include "battle/shot/HitTargetInfo.h"
#include "engine/core/Log.h"
#include "tools/test_scenes/TouchUITest.h"

namespace wm {

/// The test mode: one archer with endless arrows, under the tuning panel's settings.
class ModelLocalTest : public ModelBase {
public:
    void InitBattleData() override {
        ModelBase::InitBattleData();
        BattleCamera().InitPos();
        TouchUITest& panel = TuningPanel::Instance()->Require<TouchUITest>();
        panel.EChangeTargetDistanc.Subscribe(this, [this](float distance) {
            // Each child of the stage root gets the same local position, so several targets would
            // end up in one spot. The wall is reset after they have moved.
            for (Object* target : StageRoot().Children()) target->SetLocalPosition({0, 0, distance});
            RestBattleWall();
        });
        panel.EChangeWind.Subscribe(this, [this](float force) { SetTestWind(force); });
    }

    void Gameing() override {
        ReadyArchers();
        BattleCamera().MoveCamera();
    }

    void ShootHit(PlayerBase& player, const HitTargetInfo& hitInfo) override {
        ModelBase::ShootHit(player, hitInfo);
        player.PlayerBattleData()->mCurRing = hitInfo.mRingCount;
        ArrowCamera().HitTarget();
    }

    // Readies the next shot as soon as the arrow's flight ends, with no change of turn in between.
    void ArrowFlyFinish(PlayerBase& player) override { player.ReadyShoot(); }

private:
    void CreatePlayers() override {
        LoadArcher("pkPlayerAuthority", [this](PlayerBase& archer) {
            const auto record = std::make_shared<PlayerBattleDataBase>();
            record->Init(kLocalPlayerID);
            CurAuthority()->InitAuthority(*this, record);
            Log::Info("玩家创建成功：玩家类型{0}  ，玩家ID:{1}", "Authority", archer.PlayerID());
        });
    }
};

WINDMARK_COMPONENT(ModelLocalTest);

}  // namespace wm
