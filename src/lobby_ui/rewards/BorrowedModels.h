#pragma once

#include "battle/PrefabLoans.h"

namespace wm {

/// Equipment models that a panel takes from the pool to show on its canvas, and hands back as it found them.
class BorrowedModels {
public:
    void Show(std::string_view prefabName, Object& stand, float scale, Vec3 position = {});
    /// Also turns away the models still on their way.
    void ReturnAll();

private:
    std::vector<Handle<Object>> mModels;
    PrefabLoans mLoans;
};

}  // namespace wm
