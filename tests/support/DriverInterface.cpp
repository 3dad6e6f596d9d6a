/*
 * Lets a test use the interface only as a finger and an eye could. Obstacle decides for both Tap
 * and CanTap: it lays the interface out, hit-tests the middle of the object and names what stands
 * in the way. IsShown and CenterOf lay out first too, so that they judge current rectangles.
 */
#include <stdexcept>

#include "engine/ui/Interface.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/pointer/Pointers.h"
#include "support/Driver.h"

namespace wm {
namespace {

/// Why a finger on the middle of the object would not reach it; empty when it would.
std::string Obstacle(Object& object) {
    Interface& interface = Shared<Interface>();
    interface.LayOut();
    if (!interface.IsShown(object)) return "it is not shown";
    Object* hit = interface.HitAt(object.WorldRect().Center());
    if (!hit) return "nothing catches a tap there";
    // A button's own label is reached through the button.
    const bool throughAncestor = object.IsWithin(*hit) && Pointers::PressTargetOf(&object) == hit;
    // A hit on something inside the object counts as well, since a button's label may lie over the
    // button.
    return hit->IsWithin(object) || throughAncestor ? "" : hit->Path() + " covers it";
}

}  // namespace

void Driver::Tap(std::string_view path) {
    Tap(At(path));
}

void Driver::Tap(Object& object) {
    const std::string obstacle = Obstacle(object);
    if (!obstacle.empty()) throw std::runtime_error(fmt::format("cannot tap {}: {}", object.Path(), obstacle));
    TapAt(object.WorldRect().Center());
}

bool Driver::CanTap(std::string_view path) const {
    // Find rather than At, so that a test can poll for an object that does not exist yet.
    Object* object = Find(path);
    return object && Obstacle(*object).empty();
}

std::string Driver::TextOf(std::string_view path) const {
    for (Label* label : At(path).GetAllInChildren<Label>()) {
        if (label->IsRunning()) return label->ShownText();
    }
    throw std::runtime_error(fmt::format("{} shows no label", path));
}

bool Driver::IsShown(std::string_view path) const {
    const Object* object = Find(path);
    Shared<Interface>().LayOut();
    return object && Shared<Interface>().IsShown(*object);
}

Vec2 Driver::CenterOf(std::string_view path) const {
    Shared<Interface>().LayOut();
    return At(path).WorldRect().Center();
}

}  // namespace wm
