/*
 * Gives buttons their pressed look and limits hits on an image to a polygon. In the button, each
 * pointer handler passes the event to Button first, then ShowState poses the parts from
 * IsPressed() and the heights recorded in Awake. The click effect colours its own image, if there
 * is one, and the linked images. The polygon image collects its corners while its fields are read
 * and tests each point against them in its own local space.
 */
#include "widgets/buttons/ButtonLooks.h"

namespace wm {
namespace {

constexpr float kSink = 20;
constexpr Vec3 kTilt{-50, 0, 0};

}  // namespace

WINDMARK_COMPONENT(UIButtonReWritting);
WINDMARK_COMPONENT(UIClickEffect);
WINDMARK_COMPONENT(ButtonForClickPolygon);

void UIButtonReWritting::Awake() {
    for (const std::string_view name : {"TxtPlay", "CostIcon", "VIPIcon"}) {
        // The resting height is read once, before any press, so later poses start from it and
        // cannot drift. A child that is not found is left out.
        if (Object* part = GetObject().Find(name)) mParts.emplace_back(part, part->AnchoredPosition().y);
    }
}

void UIButtonReWritting::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    ShowState();
}

void UIButtonReWritting::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    ShowState();
}

void UIButtonReWritting::OnPointerEnter(const PointerEvent& event) {
    Button::OnPointerEnter(event);
    ShowState();
}

void UIButtonReWritting::OnPointerExit(const PointerEvent& event) {
    Button::OnPointerExit(event);
    ShowState();
}

void UIButtonReWritting::ShowState() {
    for (const auto& [part, rest] : mParts) {
        // Worked out from the resting height, not the current one: a part at rest at 12 goes to -8
        // however many events arrive during a press. The current x is kept.
        part->SetAnchoredPosition({part->AnchoredPosition().x, IsPressed() ? rest - kSink : rest});
        part->SetLocalEuler(IsPressed() ? kTilt : Vec3());
    }
}

void UIClickEffect::Tint(Color color) {
    if (Image* own = Get<Image>()) own->SetColor(color);
    for (const Handle<Image>& image : LinkImage) image->SetColor(color);
}

void ButtonForClickPolygon::Describe(Fields& fields) {
    Image::Describe(fields);
    fields.Property<std::vector<float>>("polygon", [this](const std::vector<float>& numbers) {
        // Numbers are taken in pairs, and a last one without a partner is dropped: five numbers
        // give two corners.
        for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) areaPolygon.emplace_back(numbers[i], numbers[i + 1]);
    });
}

/// A point is inside when a ray from it crosses an odd number of edges.
bool ButtonForClickPolygon::IsRaycastLocationValid(Vec2 screenPoint) const {
    const Vec2 point = GetObject().ToLocal({screenPoint, 0});
    // With no corners the loop does not run, so the image is never hit.
    bool inside = false;
    for (std::size_t i = 0; i < areaPolygon.size(); ++i) {
        const Vec2 a = areaPolygon[i], b = areaPolygon[(i + 1) % areaPolygon.size()];
        // The edge must have one end above the point and the other not, which skips level edges
        // and so avoids a division by zero. For the square (0,0) (10,0) (10,10) (0,10) and the
        // point (5,5), only the right edge is crossed, as 5 < 10 but not 5 < 0: one crossing, so
        // inside.
        if ((a.y > point.y) != (b.y > point.y)) inside ^= point.x < glm::mix(a.x, b.x, (point.y - a.y) / (b.y - a.y));
    }
    return inside;
}

}  // namespace wm
