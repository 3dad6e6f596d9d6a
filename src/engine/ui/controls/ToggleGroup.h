#pragma once

#include "engine/ui/controls/Toggle.h"

namespace wm {

/// Keeps at most one of the toggles below it on.
class ToggleGroup : public Component {
public:
    /// In the order of the tree, hidden ones included.
    std::vector<Toggle*> Toggles() const;
    /// Null when none is on.
    Toggle* ActiveToggle() const;
    /// Whether a tap may switch off the one that is on.
    bool AllowsNone() const { return mAllowNone; }

    void Describe(Fields& fields) override { fields.Value("allowNone", mAllowNone); }

private:
    bool mAllowNone = false;
};

}  // namespace wm
