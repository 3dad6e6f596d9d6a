/*
 * Checks the mouse wheel at each update and calls onScroll if it turns while the pointer hits the
 * object or something inside it.
 */
#include "frame/panels/EventTriggerListener.h"

#include "engine/host/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Interface.h"

namespace wm {

void EventTriggerListener::Update() {
    const Mouse& mouse = GetInput().GetMouse();
    if (!onScroll || mouse.wheel == 0) return;
    const Object* hit = Shared<Interface>().HitAt(mouse.position);
    if (hit && hit->IsWithin(GetObject())) Call(onScroll);
}

}  // namespace wm
