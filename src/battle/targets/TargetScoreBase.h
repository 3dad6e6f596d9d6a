#pragma once

#include "config/stages/NewStageData.h"
#include "engine/scene/Component.h"

namespace wm {

class TargetBase;

/// The value is the number of rings; with none, every hit scores the face's coefficient.
enum class TargetScoreType { Non = 0, Ring1 = 1, Ring10 = 10 };

/// A scoring face. Its rings are measured from the mesh on its own object, whose origin is their centre.
class TargetScoreBase : public Component {
public:
    void Init(TargetBase& target);

    /// Counts a hit: it damages the target and makes the ring flicker.
    virtual int GetCurHitRing(int shooterID, Vec3 hitPoint);
    /// What a hit there would be worth.
    int GetCurHitRing(Vec3 hitPoint) const;
    /// How far from the centre the point lies; -1 unless this is the shooter's own ten-ring face.
    float GetHitDistance(int shooterID, Vec3 hitPoint) const;
    /// A random distance from the centre within the ring that is that many from the middle.
    float GetHitDistance(int ring) const;
    /// The distance in the face's plane, from its centre to a point on its front.
    float Distance2D(Vec3 centre, Vec3 hitPoint) const;
    /// Lights the ring on both sides of a ten-ring face.
    void ProcessFlicker(int ring);
    bool CheckTargetDeath(int ring) const;

    void SetMasterID(int playerID) { mMasterID = playerID; }
    /// The archer who owns the face, or 0.
    int MasterID() const { return mMasterID; }
    /// Half its depth.
    float Thickness() const { return mThickness; }
    float RingWidth() const { return mRingWidth; }
    int Coefficient() const { return mCoefficient; }
    TargetScoreType ScoreType() const { return mTargetScoreType; }
    TargetType CurTargetScoreType() const;
    TargetBase* Target() const { return mTarget; }

    void Describe(Fields& fields) override;

protected:
    TargetScoreType mTargetScoreType = TargetScoreType::Ring1;

private:
    void OnDisable() override;
    void CreateFlicker(int ring);

    int mCoefficient = 1;
    Handle<TargetBase> mTarget;
    int mMasterID = 0;
    /// In the face's own space.
    Vec3 mMeshSize{};
    float mRingWidth = 0, mThickness = 0;
};

/// A face of one ring.
class TargetScore : public TargetScoreBase {
    void Awake() override { mTargetScoreType = TargetScoreType::Ring1; }
};

class TargetScore10 : public TargetScoreBase {
public:
    TargetScore10() { mTargetScoreType = TargetScoreType::Ring10; }
};

}  // namespace wm
