#pragma once

#include "battle/archer/PlayerBase.h"

namespace wm {

/// The archer of the home scene, who only shows the player's equipment.
class PlayerHomeContoller : public PlayerBase {
public:
    PlayerHomeContoller() : PlayerBase(PlayerType::Non) {}

    void UpdateEquipments() {
        GameOver();
        EquipFromProfile();
    }
};

}  // namespace wm
