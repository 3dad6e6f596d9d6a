#pragma once

#include <optional>
#include <string>

#include "config/stages/NewStageData.h"
#include "engine/scene/Component.h"
#include "frame/pool/PrefabType.h"

namespace wm {

class lTargetAnimation;
struct RayHit;

/// The template that takes the place of a target that breaks or bursts.
struct Remains {
    std::string name;
    PrefabType type;
};
std::optional<Remains> RemainsOf(const TargetData& target);

/// Holds a target's hit points and plays its death. The base kind is a prop, which never dies.
class TargetBase : public Component {
public:
    explicit TargetBase(TargetType type = TargetType::Non) : mType(type) {}

    /// Claims every face on and under the object.
    virtual void Init(const TargetData& data, lTargetAnimation* motion);
    /// The target itself is worth nothing; its faces score.
    virtual int GetCurHitRing(const RayHit&) const { return 0; }
    virtual void HitTarget(int) {}
    virtual void TargetDeath();
    void ChangeLayer(int layer) { GetObject().SetLayerOfTree(layer); }
    bool CheckIsDeath(int ring) const { return ring >= mHP; }

    bool IsLive() const { return mIsLive; }
    TargetType CurType() const { return mType; }
    bool IsPierce() const { return mData.mIsPierce; }

protected:
    bool mIsLive = false;
    int mHP = 0;

private:
    void OnDisable() override;
    void Hide();
    void FallDown();
    void LeaveRemains(const Remains& remains);

    TargetType mType;
    TargetData mData;
    Handle<lTargetAnimation> mTargetAni;
};

}  // namespace wm
