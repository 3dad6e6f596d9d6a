/*
 * Sets the back wall at x and y 0, as far past the given depth as the configuration says.
 */
#include "battle/BattleSceneWall.h"

#include "frame/Config.h"

namespace wm {

WINDMARK_COMPONENT(BattleSceneWall);

void BattleSceneWall::SetBackWallPos(float z) {
    mBackWall->SetPosition({0, 0, static_cast<float>(Config::Instance()->mBattleWall) + z});
}

}  // namespace wm
