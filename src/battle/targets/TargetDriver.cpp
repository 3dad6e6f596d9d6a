/*
 * Applies a stage's record to an object in order: pose, motion, then the component that gives it
 * its kind. An object reused with the same type keeps that component and only has it set up again.
 */
#include "battle/targets/TargetDriver.h"

#include "battle/targets/TargetKinds.h"
#include "battle/targets/lTargetAnimation.h"
#include "engine/core/Log.h"
#include "frame/GameLayerType.h"

namespace wm {

void TargetDriver::Place(Object& target, const TargetData& data) {
    target.SetLocalPosition(data.mLocalPosition);
    target.SetLocalEuler(data.mLoaclEulerAngles);
    target.SetLocalScale(data.mLocalScale);
}

void TargetDriver::Init(const TargetData& data) {
    Place(GetObject(), data);
    auto& motion = GetObject().GetOrAdd<lTargetAnimation>();
    motion.Init(data);

    if (!mTarget || mTarget->CurType() != data.mTargetType) {
        // The old kind has to go, or two kinds would sit on one object.
        if (mTarget) mTarget->Destroy();
        mTarget = AddTargetKind(GetObject(), data.mTargetType);
    }
    if (mTarget) return mTarget->Init(data, &motion);
    Log::Error("{}添加目标体类型执行逻辑错误，类型为{}", data.mPrefabName, static_cast<int>(data.mTargetType));
    GetObject().SetLayerOfTree(GameLayerType::Default);
}

}  // namespace wm
