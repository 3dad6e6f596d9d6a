#pragma once

#include "engine/scene/Component.h"

namespace wm {

class TargetBase;
struct TargetData;

/// Makes a pooled object the target that a stage's record describes.
class TargetDriver : public Component {
public:
    static void Place(Object& target, const TargetData& data);

    /// Gives it the record's pose, motion and kind, whatever it was in an earlier stage.
    void Init(const TargetData& data);

private:
    Handle<TargetBase> mTarget;
};

}  // namespace wm
