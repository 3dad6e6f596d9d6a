#pragma once

#include "battle/PrefabLoans.h"
#include "engine/scene/Singleton.h"

namespace wm {

class PlayerHomeContoller;

/// Holds the scene behind the lobby's panels, in which the archer shows the player's equipment.
class HomePageManager : public Singleton<HomePageManager> {
public:
    /// Whether the home page is in front, so that the scene's animals may be heard. True from the start.
    static bool& isActive();

    void Init();
    /// Hands the scene and this manager back to the pool.
    void ResouceClear();
    /// Dresses the archer anew; does nothing while no scene is loaded.
    void UpdateEquipments();

private:
    void FreeScene();

    PrefabLoans homeScene;
    Handle<PlayerHomeContoller> mArcher;
};

}  // namespace wm
