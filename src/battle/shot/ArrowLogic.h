#pragma once

#include <functional>

#include "battle/PrefabLoans.h"
#include "battle/shot/HitTargetInfo.h"
#include "engine/scene/Component.h"

namespace wm {

class TriggerBox;

enum class ArrowState { Non, Birth, Fly, Death };

/// An arrow. It flies straight to its signal, and what it touches on the way decides the score.
/// Its origin is the nock, and it points along z.
class ArrowLogic : public Component {
public:
    /// The values of the animation parameter "ArrowFlyState".
    enum class FlyState { Idle = 1, LeftFly, RightFly, Hit };
    /// Gets the object that stopped the arrow; null when it met nothing.
    using HitCall = std::function<void(const HitTargetInfo&, Object*)>;

    ArrowState CurArrowStage() const { return mArrowStage; }
    void SetCurArrowStage(ArrowState stage);

    /// Makes it a new arrow on the string.
    void Reset();
    /// Leaves the bow. `hitCall` runs once, when the arrow has stopped.
    void InitFly(const HitTargetInfo& shot, HitCall hitCall);
    void ChangeFlyState(FlyState state);
    void HitLogic(Object& touched);
    /// Ends the flight without a report, and lets the trail go.
    void FlyComplete();
    /// Looks a frame's way ahead of the tip, and takes what lies there as touched.
    void HitCheck();
    void HideArrow() { SetActive(false); }

private:
    void Awake() override;
    void Update() override;
    Vec3 Goal() const;
    /// Where the arrow's path meets the object.
    Vec3 ContactWith(const Object& touched) const;
    void Land(Object* touched);

    ArrowState mArrowStage = ArrowState::Non;
    HitTargetInfo mHitTargetInfo;
    HitCall mHitCall;
    int mCurScoreSum = 0;
    float mFrameDis = 0;
    Handle<TriggerBox> mCollider;
    PrefabLoans mTrailObj;
};

}  // namespace wm
