#pragma once

#include "engine/scene/Component.h"

namespace wm {

/// Logs what the push service delivers.
class PushMessageManager : public Component {
private:
    void Start() override;
};

}  // namespace wm
