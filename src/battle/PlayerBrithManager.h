#pragma once

#include "battle/archer/PlayerType.h"
#include "engine/scene/Component.h"

namespace wm {

enum class BrithType { None, Left, Right };

/// The two places where the archers of a versus battle stand.
class PlayerBrithManager : public Component {
public:
    /// The local archer stands on the left.
    Object& GetBrithPos(PlayerType type) const;
    Object& GetBrithPos(BrithType side) const { return side == BrithType::Left ? *mPos1 : *mPos2; }

    void Describe(Fields& fields) override { fields.Ref("mPos1", mPos1).Ref("mPos2", mPos2); }

private:
    Handle<Object> mPos1, mPos2;
};

}  // namespace wm
