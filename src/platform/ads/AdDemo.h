#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace wm {

/// Twenty free texts for an advertising service's own configuration. The stand-in needs none.
struct AdConf {
    std::string c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c11, c12, c13, c14, c15, c16, c17, c18, c19, c20;
};

/// Marks the object of a scene in which a port tries out its ads.
class AdDemo : public Component {};

}  // namespace wm
