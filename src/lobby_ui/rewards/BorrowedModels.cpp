/*
 * Puts pooled models on a stand and undoes every change before they go back. Show counts each
 * request at once and records the model on arrival, and IsComplete compares the two numbers.
 * ReturnAll ends the turning as well and leaves the object ready for another round.
 */
#include "lobby_ui/rewards/BorrowedModels.h"

#include "config/tables/EquipmentTables.h"
#include "engine/anim/Tween.h"
#include "frame/GameLayerType.h"

namespace wm {

namespace {

constexpr float kBowScale = 300, kSightScale = 800, kTurnSeconds = 3, kArrowTilt = 60;
constexpr Vec3 kArrowPlaces[] = {{20, 0, -125}, {0, 0, -125}, {-20, 0, -125}};

}  // namespace

void BorrowedModels::Show(std::string_view prefabName, Object& stand, float scale, Vec3 position, Delivery placed) {
    ++mRequested;
    mLoans.Take(prefabName, &stand, PrefabType::Item, [=, this](Object& model) {
        mModels.emplace_back(model);
        model.SetActive(true);
        model.SetLocalScale(scale);
        model.SetLocalPosition(position);
        // The model takes the layer of what it hangs under, to be drawn along with it.
        model.SetLayerOfTree(model.Parent()->Layer());
        placed(model);
    });
}

void BorrowedModels::ShowTurning(const IEquipmentBaseInfo& piece, Object& stand, float arrowScale,
                                 const Delivery& placed) {
    const bool isArrow = piece.Type() == EquipmentType::Arrow;
    if (isArrow) {
        // `placed` runs once for each of the three arrows.
        for (const Vec3& place : kArrowPlaces) Show(piece.prefabName, stand, arrowScale, place, placed);
    } else {
        Show(piece.prefabName, stand, piece.Type() == EquipmentType::Bow ? kBowScale : kSightScale, {}, placed);
    }
    const auto turnTo = [&stand, tilt = isArrow ? kArrowTilt : 0](float angle) {
        stand.SetLocalEuler({tilt, angle, 0});
    };
    turnTo(0);
    mTurningStand = stand;
    // At a steady pace 360 degrees meets 0 without a visible jump, one turn every three seconds.
    Tweens::Value(stand, 0.f, 360.f, kTurnSeconds, turnTo).With(Ease::Linear).Loops(kForever);
}

void BorrowedModels::ReturnAll() {
    for (Object* model : std::exchange(mModels, {})) {
        if (!model) continue;
        // Pose and layer are reset while the model is still on loan, so that the next borrower
        // does not inherit them.
        model->ResetLocalPose();
        model->SetLayerOfTree(GameLayerType::Default);
    }
    mLoans.ReturnAll();
    mRequested = 0;
    if (Object* stand = std::exchange(mTurningStand, nullptr)) Tweens::Kill(*stand);
}

}  // namespace wm
