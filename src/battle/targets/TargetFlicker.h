#pragma once

#include "engine/scene/Component.h"

namespace wm {

/// A lit ring that blinks a few times on a face and then goes back to the pool. It is modelled for a face 1 across.
class TargetFlicker : public Component {
public:
    void Play(float faceDiameter);

private:
    void Flicker(float faceDiameter);

    int mCurFlickerCount = 0;
};

}  // namespace wm
