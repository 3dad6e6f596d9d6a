#pragma once

#include "engine/scene/Component.h"

namespace wm {

/// The unseen wall behind the targets, which catches every arrow that misses.
class BattleSceneWall : public Component {
public:
    /// `z` is that of the farthest target.
    void SetBackWallPos(float z);

    void Describe(Fields& fields) override { fields.Ref("mBackWall", mBackWall); }

private:
    Handle<Object> mBackWall;
};

}  // namespace wm
