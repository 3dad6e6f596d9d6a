/*
 * Places an object's drawable and canvas at the panel's sort order plus its own offset, so 100 and
 * 2 give 102, then invalidates the interface.
 */
#include "frame/effects/LAutoOrder.h"

#include "engine/render/Drawable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"

namespace wm {

WINDMARK_COMPONENT(LAutoOrder);

void LAutoOrder::SortAbove(int panelOrder) {
    if (Drawable* drawable = Get<Drawable>()) drawable->sortingOrder = panelOrder + order;
    if (Canvas* canvas = Get<Canvas>()) canvas->SetSortOrder(panelOrder + order);
    Shared<Interface>().Invalidate();
}

}  // namespace wm
