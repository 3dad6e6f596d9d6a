#pragma once

#include "engine/scene/Singleton.h"

namespace wm {

/// A section of the shop. `Power` is the lives.
enum class ShopType { Non = 0, Gold = 1, Diamond = 2, Power = 3, CADS = 4, Arrow = 5, Timer = 6, Subscribe = 7 };

/// Lets any panel send the player to the shop. While the lobby frame is closed, nothing happens.
class ShopGuideManager : public Singleton<ShopGuideManager> {
public:
    /// For the three currencies only.
    void ShopGuide(ShopType type);
    void GoldGuide() { ShowPanels(ShopType::Gold); }
    void DiaGuide() { ShowPanels(ShopType::Diamond); }
    void LifeGuide() { ShowPanels(ShopType::Power); }
    void PlantVoid(ShopType type) { ShowPanels(type); }
    void ShowPanel(ShopType type) { ShowPanels(type); }
    void ShowPanels(ShopType type) { OpenShopSecondPanel(type, nullptr); }

    /// The lobby frame subscribes while it is open. The action, if any, runs when the shop has opened.
    Event<ShopType, Action> OpenShopSecondPanel;
};

}  // namespace wm
