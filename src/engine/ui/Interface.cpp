/*
 * Flattens the trees below the running root canvases into nodes, widgets and a list of items
 * sorted from back to front. Refresh rebuilds these lists when the structure or an order has
 * changed, and Resolve then works out what each node inherits. Painting walks the items forwards
 * and hit tests walk them backwards, so what is drawn last is asked first. Layout needs only the
 * widgets, so it skips Resolve.
 */
#include "engine/ui/Interface.h"

#include <ranges>

#include "engine/render/Drawable.h"
#include "engine/render/RenderScene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Pen.h"
#include "engine/ui/pointer/Pointers.h"

namespace wm {
namespace {

Material InterfaceMaterial(std::string_view keyword) {
    Material material("Shader/Interface");
    material.SetKeyword(keyword, true);
    return material;
}

}  // namespace

Interface::Interface()
    : System(Phase::Layout), mGrey(InterfaceMaterial("GRAY")), mAdditive(InterfaceMaterial("ADDITIVE")) {
    Shared<RenderScene>().AddPainter(*this);
    Shared<Pointers>();
}

Interface::~Interface() {
    Shared<RenderScene>().RemovePainter(*this);
}

void Interface::AddRoot(Canvas& canvas) {
    // Drops handles that have become null. The search after it keeps a canvas that is enabled
    // again from being listed twice.
    std::erase(mRoots, nullptr);
    if (std::ranges::find(mRoots, &canvas, &Handle<Canvas>::Get) == mRoots.end()) mRoots.emplace_back(canvas);
    Invalidate();
}

// An empty mBuiltFor equals no version, which is how Invalidate forces a rebuild. The sorting
// order of a drawable is a plain field that can change unannounced, so each call compares it with
// the value noted in its item.
void Interface::Refresh() {
    const auto reordered = [](const Item& item) {
        return item.drawable && item.drawable->sortingOrder != item.drawableOrder;
    };
    if (mBuiltFor == World::Current().StructureVersion() && std::ranges::none_of(mItems, reordered)) return;
    mBuiltFor = World::Current().StructureVersion();
    mNodes.clear();
    mWidgets.clear();
    mItems.clear();

    // Collect tests drawables against this mask, so it must hold the layers of all roots before
    // the first one is collected.
    mRootLayers = 0;
    for (const Canvas* root : mRoots) mRootLayers |= root ? 1u << root->GetObject().Layer() : 0;
    for (const Canvas* root : mRoots) {
        if (root && root->IsRunning()) Collect(root->GetObject(), {.layer = root->GetObject().Layer()});
    }
    // Node indices follow the tree, so a parent comes before its children when layer and order are
    // equal. On one node the widgets come before its drawables, since false sorts before true.
    std::ranges::sort(mItems, {}, [this](const Item& item) {
        return std::tuple(mNodes[item.node].layer, item.order, item.node, item.drawable != nullptr);
    });
}

// `node` arrives with the parent, layer and order it inherits and is filled in here. It is a copy,
// so it stays valid while mNodes grows. A node is added before its children, and Resolve and
// LayOut rely on that order.
void Interface::Collect(Object& object, Node node) {
    if (const Canvas* canvas = object.Get<Canvas>()) {
        // A canvas that is not running hides its whole subtree. A root inside another root is left
        // out here because it is collected from mRoots in its own right.
        if (!canvas->IsRunning() || (canvas->IsRoot() && node.parent >= 0)) return;
        node.lifted = canvas->HasOwnSorting();
        if (node.lifted) node.order = canvas->SortOrder();
    }
    const int index = static_cast<int>(mNodes.size());
    node.object = &object;
    node.firstWidget = mWidgets.size();
    for (const auto& owned : object.Components()) {
        Component* component = owned.get();
        if (!component->IsRunning()) continue;
        if (auto* shape = dynamic_cast<HitShape*>(component)) node.shape = shape;
        if (auto* widget = dynamic_cast<Widget*>(component)) {
            mWidgets.push_back(widget);
        } else if (auto* drawable = dynamic_cast<Drawable*>(component)) {
            // One on a layer of its own belongs to a camera of its own.
            const int own = drawable->sortingOrder;
            // An own order of 0 means that the drawable takes the order of its canvas. The raw
            // value is stored as well, for Refresh to compare.
            if (object.IsInMask(mRootLayers)) mItems.push_back({index, own != 0 ? own : node.order, drawable, own});
        } else if (dynamic_cast<PressHandler*>(component) || dynamic_cast<DragHandler*>(component)) {
            node.handlesPointer = true;
        }
    }
    node.widgetCount = mWidgets.size() - node.firstWidget;
    // All widgets of a node share one item. An object without any still gets a node, because its
    // children inherit through it.
    if (node.widgetCount > 0 || node.handlesPointer) mItems.push_back({index, node.order});
    mNodes.push_back(node);
    for (Object* child : object.Children()) {
        if (child->IsActive()) Collect(*child, {.parent = index, .layer = node.layer, .order = node.order});
    }
}

std::span<Widget* const> Interface::WidgetsOf(const Node& node) const {
    return std::span(mWidgets).subspan(node.firstWidget, node.widgetCount);
}

// Runs before each paint and hit test, so a changed alpha or mask takes effect without a rebuild.
// One forward pass is enough, since each parent is resolved before its children.
void Interface::Resolve() {
    Refresh();
    for (Node& node : mNodes) {
        node.surroundings = node.parent >= 0 ? mNodes[node.parent].surroundings : Surroundings{};
        // Only the clip is reset; opacity, grey, taps and zoom still come from the ancestors. It
        // happens before the node's own widgets enclose, so a mask on the same object still cuts.
        if (node.lifted) node.surroundings.clip = kEverywhere;
        for (const Widget* widget : WidgetsOf(node)) widget->Enclose(node.surroundings);
    }
}

void Interface::LayOut() {
    Refresh();
    // Backwards, children come before their parents, so a parent measures itself with their sizes
    // already set.
    for (Widget* widget : mWidgets | std::views::reverse) widget->Measure();
    for (Widget* widget : mWidgets) widget->Arrange();
}

void Interface::Paint(std::uint32_t layerMask, DrawList& list) {
    Resolve();
    for (const Item& item : mItems) {
        const Node& node = mNodes[item.node];
        const Surroundings& around = node.surroundings;
        if (!(layerMask >> node.layer & 1) || around.opacity <= 0 || around.clip.IsEmpty()) continue;
        if (!item.drawable) {
            PaintWidgets(node, list);
        } else if (const Vec3 scale = node.object->WorldScale(); scale.x != 0 && scale.y != 0) {
            list.AddDrawable(*item.drawable, around.clip, around.opacity);
        }
    }
}

void Interface::PaintWidgets(const Node& node, DrawList& list) const {
    const Surroundings& around = node.surroundings;
    // The press zoom goes into the painting plane only. Catches uses the plain world matrix, so a
    // control that shrinks under a finger does not slip away from it.
    const Plane2D plane = Plane2D(node.object->WorldMatrix()).Zoomed(around.zoom, around.shift);
    if (plane.IsCollapsed()) return;
    const Pen pen{list, plane, around.clip, around.opacity, around.grey ? &mGrey : nullptr};
    for (Widget* widget : WidgetsOf(node)) widget->Paint(pen);
}

// The collapsed plane is ruled out before the point is converted into it. A pointer handler
// catches on its whole rectangle, while widgets decide for themselves. A hit shape can only narrow
// the result: it never catches on its own.
bool Interface::Catches(const Node& node, Vec2 screen) const {
    const Plane2D plane(node.object->WorldMatrix());
    if (plane.IsCollapsed() || !node.surroundings.catchesTaps || !node.surroundings.clip.Contains(screen)) return false;
    const Vec2 local = plane.ToLocal(screen);
    const auto catches = [local](const Widget* widget) { return widget->Catches(local); };
    const bool inside = (node.handlesPointer && node.object->LocalRect().Contains(local)) ||
                        std::ranges::any_of(WidgetsOf(node), catches);
    return inside && (!node.shape || node.shape->ContainsPoint(screen));
}

// Drawables are passed over, and opacity is not looked at, so a fully faded object can still be
// hit.
Object* Interface::HitAt(Vec2 screen) {
    Resolve();
    for (const Item& item : mItems | std::views::reverse) {
        if (!item.drawable && Catches(mNodes[item.node], screen)) return mNodes[item.node].object;
    }
    return nullptr;
}

std::vector<Object*> Interface::AllHitsAt(Vec2 screen) {
    Resolve();
    std::vector<Object*> hits;
    for (const Item& item : mItems | std::views::reverse) {
        if (!item.drawable && Catches(mNodes[item.node], screen)) hits.push_back(mNodes[item.node].object);
    }
    return hits;
}

bool Interface::IsShown(const Object& object) {
    Resolve();
    // Only active objects below a running root have a node, so any other object counts as not
    // shown.
    const auto node = std::ranges::find(mNodes, &object, &Node::object);
    if (node == mNodes.end() || node->surroundings.opacity <= 0) return false;
    if (Plane2D(object.WorldMatrix()).IsCollapsed()) return false;
    // An object without a size counts as a point.
    const Rect seen = object.WorldRect().Intersection(node->surroundings.clip).Intersection({{}, ScreenSize()});
    return seen.min.x <= seen.max.x && seen.min.y <= seen.max.y;
}

}  // namespace wm
