#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"

namespace wm {

/// A button whose children "TxtPlay", "CostIcon" and "VIPIcon" sink and tilt while it is held.
class UIButtonReWritting : public Button {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

private:
    void Awake() override;
    void ShowState();

    /// Each with its height at rest.
    std::vector<std::pair<Handle<Object>, float>> mParts;
};

/// Tints its own image and the linked ones while the object is pressed.
class UIClickEffect : public Component, public PressHandler {
public:
    void OnPointerDown(const PointerEvent&) override { Tint(Color1); }
    void OnPointerUp(const PointerEvent&) override { Tint(kWhite); }
    void Describe(Fields& fields) override { fields.Ref("LinkImage", LinkImage).Value("Color1", Color1); }

private:
    void Tint(Color color);

    std::vector<Handle<Image>> LinkImage;
    Color Color1 = Color::FromHex(0xB0B0B0);
};

/// An image that a finger only hits inside a polygon, given in the image's own units as "x y  x y ...".
class ButtonForClickPolygon : public Image, public HitShape {
public:
    bool IsRaycastLocationValid(Vec2 screenPoint) const;
    bool ContainsPoint(Vec2 screen) const override { return IsRaycastLocationValid(screen); }
    const std::vector<Vec2>& Polygon() const { return areaPolygon; }
    void Describe(Fields& fields) override;

private:
    std::vector<Vec2> areaPolygon;
};

}  // namespace wm
