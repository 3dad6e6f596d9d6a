#pragma once

#include "config/stages/NewStageData.h"
#include "engine/scene/Component.h"

namespace wm {

class NewAnimationEditor;

/// Keeps the noise of dragging and of changing fathers out of the file.
inline Vec3 ToThousandths(Vec3 value) {
    return glm::round(value * 1000.f) / 1000.f;
}

/// A target that is being edited. Its placement is kept as the designer gave it, so that neither a preview nor
/// rounding ever reaches the file.
class NewTargetEditor : public Component {
public:
    struct Placement {
        Vec3 position, euler, scale{1};
    };

    /// Asks the pool for the record's template and makes it such a target. `arrived` may run at once or later.
    static void Create(const TargetData& record, Object& parent, std::function<void(NewTargetEditor&)> arrived);
    TargetData Record() const;
    /// Makes the same target five metres higher.
    void CopyThis(std::function<void(NewTargetEditor&)> arrived = {});

    const Placement& GetPlacement() const { return mPlacement; }
    /// Brings the angles into 0 to 360, and ends the preview.
    void Place(const Placement& placement);

    MoveType moveType() const { return _moveType; }
    /// Static takes the steps away, since the battle plays whatever steps a target has.
    void SetMoveType(MoveType type);
    /// Null for a static target.
    NewAnimationEditor* Motion() const;

    int TargetID = 0, TargetHP = 1;
    bool IsPierce = false;
    TargetType targetType = TargetType::Normal;
    TargetDeathType deathType = TargetDeathType::Non;
    int FatherAndSonID = 0;

private:
    void Awake() override;
    void Adopt(const TargetData& record);

    Placement mPlacement;
    MoveType _moveType = MoveType::Static;
};

}  // namespace wm
