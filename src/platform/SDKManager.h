#pragma once

#include "engine/scene/Singleton.h"

namespace wm {

/// Starts the outside services, with the ids and keys of the settings, and adds the components that talk to them.
class SDKManager : public Singleton<SDKManager> {
private:
    void Start() override;
};

}  // namespace wm
