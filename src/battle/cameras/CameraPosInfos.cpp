/*
 * Answers where the rig opens and where it travels. The opening face comes from the target
 * manager, while the destinations are anchors filled in through Describe. A destination is looked
 * up by mode, by the order of the shooters or by side.
 */
#include "battle/cameras/CameraPosInfos.h"

#include "battle/BattleManager.h"
#include "battle/BattleTargetManager.h"
#include "engine/core/Log.h"
#include "frame/Config.h"

namespace wm {

WINDMARK_COMPONENT(CameraPosInfos);

void CameraPosInfos::Describe(Fields& fields) {
    fields.Ref("mLPlayerTF", mLPlayerTF).Ref("mLAiTF", mLAiTF).Ref("mRPlayerTF", mRPlayerTF).Ref("mRAiTF", mRAiTF);
    fields.Ref("mMPlayerTF", mMPlayerTF).Ref("mInitTF", mInitTF).Value("mMoveTimer", mMoveTimer);
}

Object& CameraPosInfos::GetCameraInitPos(ModelType type) const {
    const BattleTargetManager& targets = BattleManager::Instance()->TargetManager();
    const bool isRound = type == ModelType::PvpRound;
    Object& face = isRound ? targets.GetRoundPriorPos() : targets.GetPVEPos();
    if (Config::IsDebug()) {
        const Vec3 at = face.Position();
        Log::Info("{}相机初始位置坐标：({}, {}, {})", isRound ? "先手者" : "", at.x, at.y, at.z);
    }
    return face;
}

Object& CameraPosInfos::GetDestination(PlayerType firstShooter, PlayerType shooter) const {
    const auto plays = [](PlayerType type) { return type == PlayerType::Authority || type == PlayerType::AI; };
    // The order picks the side and the type picks the anchor: if the AI shot first, its turn gives
    // mLAiTF and the player's gives mRPlayerTF. Any other type on either side falls back to
    // mMPlayerTF.
    if (!plays(firstShooter) || !plays(shooter)) return *mMPlayerTF;
    const bool onTheLeft = shooter == firstShooter;
    if (shooter == PlayerType::AI) return onTheLeft ? *mLAiTF : *mRAiTF;
    return onTheLeft ? *mLPlayerTF : *mRPlayerTF;
}

Object& CameraPosInfos::GetDestination(ModelType type) const {
    if (type == ModelType::PvpLimit) return *mLPlayerTF;
    // This overload is not told who shoots, so the round mode gets mInitTF here.
    if (type != ModelType::PvpRound) return *mMPlayerTF;
    if (Config::IsDebug()) Log::Info("请使用 GetDestination");
    return *mInitTF;
}

Object& CameraPosInfos::GetPvpLimitDestination(BrithType side) const {
    if (side == BrithType::None) return *mInitTF;
    return side == BrithType::Left ? *mLPlayerTF : *mRPlayerTF;
}

}  // namespace wm
