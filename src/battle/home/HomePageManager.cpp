/*
 * Borrows the lobby's scene, dresses its archer from the profile and hands it all back. Init frees
 * an earlier scene first, and once the new one arrives it subscribes to changes of the chosen
 * equipment.
 */
#include "battle/home/HomePageManager.h"

#include "battle/home/PlayerHomeContoller.h"
#include "frame/pool/PoolManager.h"
#include "progress/SaveManager.h"

namespace wm {

namespace {

struct HomePageState {
    bool isActive = true;
};

}  // namespace

WINDMARK_COMPONENT(HomePageManager);
WINDMARK_COMPONENT(PlayerHomeContoller);

bool& HomePageManager::isActive() {
    return Shared<HomePageState>().isActive;
}

void HomePageManager::Init() {
    FreeScene();
    homeScene.Take("pkHomePageScene", &GetObject(), PrefabType::Scene, [this](PlayerHomeContoller& archer) {
        mArcher = archer;
        Player().SetChooseEquipmentAction.Subscribe(this, [this] { UpdateEquipments(); });
        UpdateEquipments();
    });
}

void HomePageManager::UpdateEquipments() {
    if (mArcher) mArcher->UpdateEquipments();
}

void HomePageManager::ResouceClear() {
    FreeScene();
    PoolManager::Instance()->RetrunPrefab(&GetObject());
}

/// The archer's equipment goes back too, for the battle's archer to take.
void HomePageManager::FreeScene() {
    // The archer gives up its equipment before its scene goes back, and the cleared handle turns a
    // later UpdateEquipments into a no-op.
    if (PlayerHomeContoller* archer = std::exchange(mArcher, nullptr)) archer->GameOver();
    homeScene.ReturnAll();
}

}  // namespace wm
