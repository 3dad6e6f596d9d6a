#include "lobby_ui/rewards/BorrowedModels.h"

#include "frame/GameLayerType.h"

namespace wm {

void BorrowedModels::Show(std::string_view prefabName, Object& stand, float scale, Vec3 position) {
    mLoans.Take(prefabName, &stand, PrefabType::Item, [=, this](Object& model) {
        mModels.emplace_back(model);
        model.SetActive(true);
        model.SetLocalScale(scale);
        model.SetLocalPosition(position);
        model.SetLayerOfTree(model.Parent()->Layer());
    });
}

void BorrowedModels::ReturnAll() {
    for (Object* model : std::exchange(mModels, {})) {
        if (!model) continue;
        model->ResetLocalPose();
        model->SetLayerOfTree(GameLayerType::Default);
    }
    mLoans.ReturnAll();
}

}  // namespace wm
