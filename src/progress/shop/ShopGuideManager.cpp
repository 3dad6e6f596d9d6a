/*
 * Passes the three currency sections on to the event that opens the shop, and silently drops every
 * other section.
 */
#include "progress/shop/ShopGuideManager.h"

namespace wm {

WINDMARK_COMPONENT(ShopGuideManager);

void ShopGuideManager::ShopGuide(ShopType type) {
    if (type == ShopType::Gold || type == ShopType::Diamond || type == ShopType::Power) ShowPanels(type);
}

}  // namespace wm
