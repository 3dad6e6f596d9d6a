#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/ui/Widget.h"

namespace wm {

class Canvas;
class HitShape;

/// Everything below the root canvases, in the order that it is seen: laid out, painted and hit-tested from one list.
/// A root on a higher layer is in front; within a layer the sort order decides, and then the tree.
class Interface : public System, public ScreenPainter {
public:
    Interface();
    ~Interface() override;

    /// Set by the game: the text for a label's key. Unset, the key shows.
    std::function<std::string(std::string_view key)> Translate;
    /// Set by the game: the sound of a control.
    Action PressSound;
    /// Raised by the game; every label with a key then reads its text again.
    Event<> LanguageChanged;

    /// Runs the layout now, for code that needs positions before the end of the frame.
    void LayOut();
    /// The front-most object that catches a finger at a screen point.
    Object* HitAt(Vec2 screen);
    /// All of them, from front to back.
    std::vector<Object*> AllHitsAt(Vec2 screen);
    /// Whether the object is active on a canvas, and neither scaled to nothing, faded out, masked away nor off screen.
    bool IsShown(const Object& object);

    void AddRoot(Canvas& canvas);
    /// For changes of order that the world's tree does not show.
    void Invalidate() { mBuiltFor.reset(); }
    const Material& GreyMaterial() const { return mGrey; }
    const Material& AdditiveMaterial() const { return mAdditive; }

    void Step() override { LayOut(); }
    void Paint(std::uint32_t layerMask, DrawList& list) override;

private:
    /// One active object. Its pointers hold until the world's structure changes, which rebuilds the list.
    struct Node {
        Object* object = nullptr;
        int parent = -1;
        int layer = 0, order = 0;
        /// It has a sort order of its own, which frees it from its ancestors' masks.
        bool lifted = false;
        bool handlesPointer = false;
        const HitShape* shape = nullptr;
        size_t firstWidget = 0, widgetCount = 0;
        Surroundings surroundings;
    };

    /// Something to paint: a node's widgets, or a mesh or particles on it.
    struct Item {
        int node = 0;
        int order = 0;
        const Drawable* drawable = nullptr;
        int drawableOrder = 0;
    };

    void Refresh();
    void Collect(Object& object, Node node);
    void Resolve();
    void PaintWidgets(const Node& node, DrawList& list) const;
    bool Catches(const Node& node, Vec2 screen) const;
    std::span<Widget* const> WidgetsOf(const Node& node) const;

    std::vector<Handle<Canvas>> mRoots;
    std::uint32_t mRootLayers = 0;
    std::optional<std::uint64_t> mBuiltFor;
    std::vector<Node> mNodes;
    std::vector<Widget*> mWidgets;
    std::vector<Item> mItems;
    Material mGrey, mAdditive;
};

}  // namespace wm
