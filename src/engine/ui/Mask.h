#pragma once

#include "engine/ui/Widget.h"

namespace wm {

/// Cuts everything below it to its rectangle, for the eye and for the finger.
class Mask : public Widget {
public:
    void Enclose(Surroundings& surroundings) const override;
};

}  // namespace wm
