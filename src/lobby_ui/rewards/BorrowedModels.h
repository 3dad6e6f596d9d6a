#pragma once

#include "battle/PrefabLoans.h"

namespace wm {

struct IEquipmentBaseInfo;

/// Equipment models that a panel takes from the pool to show on its canvas, and hands back as it found them.
class BorrowedModels {
public:
    /// `placed` gets the model once it stands.
    void Show(std::string_view prefabName, Object& stand, float scale, Vec3 position = {}, Delivery placed = {});
    /// A bow, a sight, or three arrows side by side, on a stand that turns until ReturnAll.
    void ShowTurning(const IEquipmentBaseInfo& piece, Object& stand, float arrowScale, const Delivery& placed = {});
    bool IsComplete() const { return mModels.size() == mRequested; }
    /// Also turns away the models still on their way.
    void ReturnAll();

private:
    std::vector<Handle<Object>> mModels;
    std::size_t mRequested = 0;
    Handle<Object> mTurningStand;
    PrefabLoans mLoans;
};

}  // namespace wm
