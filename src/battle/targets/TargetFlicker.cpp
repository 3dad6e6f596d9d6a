/*
 * Blinks by switching the ring's scale between full and zero on a repeating timer, then cancels
 * the timer and returns the object.
 */
#include "battle/targets/TargetFlicker.h"

#include "config/tables/ConstConfig.h"
#include "frame/pool/PoolManager.h"

namespace wm {

WINDMARK_COMPONENT(TargetFlicker);

void TargetFlicker::Play(float faceDiameter) {
    // Each blink takes two ticks: a count of 2 gives 4, shown as full, zero, full, zero.
    mCurFlickerCount = ConstConfig::mData().targetFlickerCount * 2;
    GetObject().SetLocalScale(faceDiameter);
    InvokeRepeating("Flicker", 0, ConstConfig::mData().targetFlickerTimer, [=, this] { Flicker(faceDiameter); });
}

void TargetFlicker::Flicker(float faceDiameter) {
    if (mCurFlickerCount > 0) return GetObject().SetLocalScale(mCurFlickerCount-- % 2 ? 0 : faceDiameter);
    CancelInvoke();
    PoolManager::Instance()->RetrunPrefab(&GetObject());
}

}  // namespace wm
