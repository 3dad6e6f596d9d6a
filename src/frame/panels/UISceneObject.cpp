/*
 * Keeps the stack of pages and the list of sorted panels, and deals out canvas sort orders in
 * steps of ten. AddUI enters a panel in the lists before its Init runs. Closing goes through
 * UiObject::RemoveUI, which calls back into Unlink, and RestOrder then renumbers what is left. A
 * FullTop panel stands in both lists.
 */
#include "frame/panels/UISceneObject.h"

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "frame/Config.h"
#include "frame/GameLayerType.h"
#include "frame/effects/LAutoOrder.h"

namespace wm {
namespace {

/// Leaves room between two pop-ups for what each sorts inside itself.
constexpr int kOrderStep = 10;
/// A covered page stays active, so that its timers and subscriptions go on.
constexpr Vec3 kCoveredScale{0, 1, 0};

bool IsPage(UiType type) {
    return type == UiType::Full || type == UiType::FullTop;
}
bool IsSorted(UiType type) {
    return type == UiType::Top || type == UiType::FullTop;
}

void PrefabOrder(Object& panel, int canvasOrder) {
    for (LAutoOrder* tag : panel.GetAllInChildren<LAutoOrder>()) tag->SortAbove(canvasOrder * kOrderStep);
}

}  // namespace

void UISceneObject::AddUI(UiObject& ui, UiType type, UiObject* uiParent) {
    Object& panel = ui.GetObject();
    Canvas* canvas = panel.Get<Canvas>();
    if (canvas && type != UiType::Cell) panel.Stretch();
    if (IsPage(type)) {
        // A page that loaded late may land on one above the blur, which would go on blurring it from underneath.
        if (UiObject* top = CurFullActiveUI(); top && top->GetObject().Layer() == GameLayerType::TopUI) RemoveUI(*top);
        // The page just removed may have been the parent, or have closed it as a child; a closed
        // parent must not collect children.
        if (uiParent && !uiParent->IsOpen()) uiParent = nullptr;
        if (UiObject* covered = CurFullActiveUI()) covered->GetObject().SetLocalScale(kCoveredScale);
        mPages.emplace_back(ui);
    }
    if (IsSorted(type)) _allTopUI.emplace_back(ui);
    if (canvas && IsSorted(type)) {
        canvas->SetSortOrder(++_canvasOrder * kOrderStep);
        if (Config::IsDebug())
            Log::Info("Top 层 ：current Top canvas order -- :{0}, ui name{1}", _canvasOrder, panel.Name());
    } else if (canvas) {
        canvas->SetOwnSorting(false);
    }
    PrefabOrder(panel, _canvasOrder);
    // Comes last, because the panel's own Init may open further panels and needs the lists and the
    // order complete.
    ui.Init(type, uiParent, *this);
}

void UISceneObject::RemoveUI(UiObject& ui) {
    if (ui.Type() == UiType::Top && Config::IsDebug()) {
        Log::Info("Top 层 ：current Top canvas order -- :{0},uiname{1}", _canvasOrder, ui.GetObject().Name());
    }
    // Anything but a page closes wherever it stands; a page closes only from the top of the stack.
    if (!IsPage(ui.Type()) || &ui == CurFullActiveUI()) ui.RemoveUI();
    RestOrder();
}

void UISceneObject::Unlink(UiObject& ui) {
    const auto isGone = [&ui](UiObject* other) { return !other || other == &ui; };
    std::erase_if(_allTopUI, isGone);
    if (std::erase_if(mPages, isGone) > 0 && CurFullActiveUI()) CurFullActiveUI()->GetObject().SetLocalScale(1);
}

// Renumbers from 1 in list order: when the middle one of 10, 20 and 30 closes, the last moves from
// 30 to 20. A panel without a canvas still uses up a number.
void UISceneObject::RestOrder() {
    _canvasOrder = 0;
    for (UiObject* ui : _allTopUI) {
        ++_canvasOrder;
        Canvas* canvas = ui ? ui->Get<Canvas>() : nullptr;
        if (!canvas) continue;
        canvas->SetSortOrder(_canvasOrder * kOrderStep);
        PrefabOrder(ui->GetObject(), _canvasOrder);
    }
}

void UISceneObject::RemvoeCurFullRootUI() {
    ++mClearingCount;
    RemoveAll(mPages);
}

void UISceneObject::RemoveCurTopRootUI() {
    RemoveAll(_allTopUI);
    RestOrder();
}

void UISceneObject::RemoveSceneUI() {
    RemvoeCurFullRootUI();
    RemoveCurTopRootUI();
}

void UISceneObject::RemoveAll(std::vector<Handle<UiObject>> panels) {
    for (UiObject* ui : panels) {
        // Closing an earlier entry may already have closed this one as its child, or led to its
        // reopening in another scene.
        if (ui && ui->mScene == this) ui->RemoveUI();
    }
}

}  // namespace wm
