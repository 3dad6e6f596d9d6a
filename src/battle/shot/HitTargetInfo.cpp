/*
 * Starts a shot's record afresh from its aim, then works out how far from the centre it lies.
 */
#include "battle/shot/HitTargetInfo.h"

#include "battle/BattleRecords.h"
#include "battle/targets/TargetScoreBase.h"

namespace wm {

void HitTargetInfo::PlayerInit(int masterID, Vec3 hitPos, float shootDistance, float flySpeed, TargetScoreBase* target,
                               Object* signal) {
    constexpr float kCentimetres = 100;
    *this = {masterID, hitPos, shootDistance, flySpeed, target, signal};
    // Without a face the distance stays at the -1 that the assignment above restored.
    if (!target) return;
    if (masterID == kComputerPlayerID) {
        mFinalDistance = shootDistance;
    } else if (const float distance = target->GetHitDistance(masterID, hitPos); distance >= 0) {
        // The face answers in scene units: 0.25 becomes 25.
        mFinalDistance = distance * kCentimetres;
    }
}

}  // namespace wm
