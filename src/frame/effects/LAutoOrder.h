#pragma once

#include "engine/scene/Component.h"

namespace wm {

/// Sorts a mesh, particles or a nested canvas inside a panel relative to the panel's own sort order.
class LAutoOrder : public Component {
public:
    void SortAbove(int panelOrder);
    void Describe(Fields& fields) override { fields.Value("order", order); }

    int order = 0;
};

}  // namespace wm
