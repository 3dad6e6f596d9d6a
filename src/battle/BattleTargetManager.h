#pragma once

#include <vector>

#include "battle/PrefabLoans.h"
#include "engine/scene/Component.h"

namespace wm {

class ModelBase;
class TargetScoreBase;

/// The stage's scoring faces, and which archer owns which.
class BattleTargetManager : public Component {
public:
    /// Finds the faces; with two or more, each archer gets the one nearest to him.
    void InitBattleData(const ModelBase& model);
    void CleraResorce();

    const std::vector<Handle<TargetScoreBase>>& Targets() const { return mTargets; }
    /// The archer's own face, or else the first. Null when there is none.
    TargetScoreBase* GetTarget(int playerID) const;
    /// The leftmost face.
    Object& GetRoundPriorPos() const;
    /// Any face.
    Object& GetPVEPos() const;
    Vec3 GetTargetZero() const;
    /// Puts a flag that stops arrows on the faces that the shooter does not own.
    void SetStopTag(int playerID);
    /// Logs a versus field that has the wrong number of faces.
    void OutPutInfo() const;

private:
    std::vector<Handle<TargetScoreBase>> mTargets;
    PrefabLoans mStopTag;
};

}  // namespace wm
