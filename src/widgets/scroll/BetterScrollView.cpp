/*
 * Shows a long list with a handful of cells that are moved to whichever entries are in view. Init
 * sizes the content and requests the cells, and AddCell places each as it arrives; until the last
 * is there, LateUpdate does nothing. From then on each frame recycles cells and, in lists that
 * scale, sizes them by distance from the centre and snaps to the nearest. Jumps and snaps go
 * through ForceToItem, and in scaling lists they end in Arrive, which reports the centred cell.
 * Entry ids run from 1 to mMaxCount.
 */
#include "widgets/scroll/BetterScrollView.h"

#include "engine/anim/Tween.h"
#include "engine/core/Log.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/ScrollView.h"
#include "frame/panels/NewUIManager.h"

namespace wm {
namespace {

constexpr float ChooseTimer = 0.2f;
/// Below this speed, in canvas units a second, a fling gives way to the snap.
constexpr float kSnapSpeed = 100;
constexpr float kScaleAtCenter = 1.1f, kSmallestScale = 0.9f;
constexpr Vec2 kTopLeft{0, 1};

void PinToTopLeft(Object& object, Vec2 size) {
    // With anchors and pivot in one corner, an anchored position is simply the offset from the
    // content's top left, whatever the content's size.
    object.SetAnchors(kTopLeft, kTopLeft);
    object.SetPivot(kTopLeft);
    object.SetSize(size);
}

}  // namespace

WINDMARK_COMPONENT(BetterScrollView);

void BetterScrollView::Describe(Fields& fields) {
    fields.Value("cell", mCellTemplate)
        .Enum("type", type, {"Vertical", "Horizontal"})
        .Value("CellSize", CellSize)
        .Value("Spacing", Spacing);
}

Object& BetterScrollView::Content() const {
    return Require<ScrollView>().Content();
}

bool BetterScrollView::WantsDrag(const PointerEvent& event) const {
    return Require<ScrollView>().WantsDrag(event);
}

void BetterScrollView::Init(Object& owner, int InitShowCount, int MaxCount, int OnePageCount, CellCallback onCell,
                            int jumpId, bool isScale, int blankCount, CellCallback onCenter) {
    RemoveCells();
    mCreatFinishCallBack = std::move(onCell);
    mCenterChooseCallBack = std::move(onCenter);
    mInitCount = InitShowCount;
    mMaxCount = MaxCount;
    mOnePriceCount = OnePageCount;
    mNoShowItemCount = blankCount;
    mForceToJumpId = jumpId;
    mIsScaleItem = isScale;
    // One spare cell covers the entry that is partly in view while scrolling. Showing 5 of 100
    // with a page of 5 makes 6 cells; a list of 3 makes 3. Without a template there are none.
    mPreFabsCount = mCellTemplate.empty() ? 0 : std::min(InitShowCount + (OnePageCount < MaxCount ? 1 : 0), MaxCount);
    IsStop = IsReInit = true;
    IsJumpToWhenIdel = false;
    // Needs the counts and the scale flag set above.
    SizeContent();

    for (int id = 1; id <= mPreFabsCount; ++id) {
        const auto add = [this, id, generation = mGeneration](Object& cell) {
            // A cell may arrive after the list was set up again. Its generation is then out of
            // date, and it is handed back instead of joining the new cells.
            generation == mGeneration ? AddCell(cell, id) : NewUIManager::Instance()->RemoveUI(cell);
        };
        NewUIManager::Instance()->AddUI(mCellTemplate, Content(), &owner, UiType::Cell, WhileAlive(add));
    }
}

void BetterScrollView::RemoveCells() {
    ++mGeneration;
    // A jump still running would go on moving the content under the new list.
    Tweens::Kill(Content());
    for (const ViewItem& item : std::exchange(mItems, {})) {
        // One that closed with its owner may be another list's by now.
        if (item.objSelf && item.objSelf->Parent() == &Content()) NewUIManager::Instance()->RemoveUI(*item.objSelf);
    }
}

void BetterScrollView::SizeContent() {
    // A fit would overwrite the size set below. This is only logged, and the list carries on.
    if (const Layout* layout = Content().Get<Layout>(); layout && layout->GetFit() != Fit::None) {
        Log::Error("Remove the fit from {}, which its list sizes itself", Content().Path());
    }
    Vec2 size = GetObject().Size();
    // A scaling list can scroll just far enough to centre its last entry. Otherwise the blank
    // places count at both ends: downwards, with a pitch of 110, cells of 100, one blank and 3
    // entries, StartOf(4) is 440 and the length 540.
    size[Axis()] = mIsScaleItem ? ScrollThatCenters(mMaxCount) + ViewLength()
                                : StartOf(mMaxCount + mNoShowItemCount) + CellSize[Axis()];
    PinToTopLeft(Content(), size);
    Content().SetAnchoredPosition({});
}

void BetterScrollView::AddCell(Object& cell, int id) {
    Place(mItems.emplace_back(ViewItem{id, cell}), id);
    // Waits for the last cell, since the jump needs the full set to recycle. An id of 0 means no
    // jump.
    if (std::ssize(mItems) == mPreFabsCount && mForceToJumpId != 0) ForceToItem(mForceToJumpId);
}

/// Sideways, the first entry stands in the middle of the view; downwards, after the blank places.
float BetterScrollView::StartOf(int id) const {
    // Sideways, a view of 500 with cells of 100 puts the first entry at 200. Downwards, two blanks
    // at a pitch of 110 put it at 220, and entry 3 at 440.
    const float first = type == EnumInfinityType::Horizontal ? (ViewLength() - CellSize.x) / 2
                                                             : Pitch() * static_cast<float>(mNoShowItemCount);
    return first + Pitch() * static_cast<float>(id - 1);
}

float BetterScrollView::Scrolled() const {
    // The content moves against the direction in which the entries run, so the sign is turned to
    // make the distance grow with scrolling. ForceToItem applies the same sign in reverse.
    return -glm::dot(Content().AnchoredPosition(), Along(1));
}

Vec2 BetterScrollView::GetPosById(int id) const {
    return Along(StartOf(id));
}

void BetterScrollView::SetItemPosition(int oldId, int newId) {
    ViewItem* item = GetViewItemByID(oldId);
    // An entry without a cell, or a new id outside the list, is ignored.
    if (item && newId >= 1 && newId <= mMaxCount) Place(*item, newId);
}

void BetterScrollView::Place(ViewItem& item, int id) {
    item.id = id;
    PinToTopLeft(*item.objSelf, CellSize);
    item.objSelf->SetAnchoredPosition(GetPosById(id));
    // Runs again whenever a cell takes on another entry, so the callback must reset all that the
    // previous entry left in it.
    if (mCreatFinishCallBack) mCreatFinishCallBack(*item.objSelf, id);
}

void BetterScrollView::LateUpdate() {
    // Recycle counts on a full set of cells. The last test covers cells that have gone while the
    // list still holds their entries.
    if (mItems.empty() || std::ssize(mItems) < mPreFabsCount || !mItems.front().objSelf) return;
    Recycle();
    if (!mIsScaleItem) return;
    ScaleCells();
    // Beyond either end there is no need to wait for the fling to slow down.
    const bool pastAnEnd = Scrolled() <= 0 || Scrolled() >= ScrollThatCenters(mMaxCount);
    if (IsJumpToWhenIdel && (pastAnEnd || glm::length(Require<ScrollView>().Velocity()) <= kSnapSpeed)) {
        // ForceToItem clears IsJumpToWhenIdel, so the snap starts once and not in every frame.
        ForceToItem(GetLocalCenterItem()->id);
    }
}

void BetterScrollView::Recycle() {
    // With a pitch of 110 and the first entry at 0, a scroll of 250 gives floor(2.27) + 1 = 3.
    const int leading = static_cast<int>(std::floor((Scrolled() - StartOf(1)) / Pitch())) + 1;
    // The window always holds as many ids as there are cells: 6 cells from entry 3 cover 3 to 8.
    // With 100 entries it starts at 95 at the latest, so it never runs past the end.
    const int first = std::clamp(leading, 1, mMaxCount - mPreFabsCount + 1), last = first + mPreFabsCount - 1;
    for (int id = first; id <= last; ++id) {
        if (GetViewItemByID(id)) continue;
        // If an id in the window has no cell, some cell lies outside it, either below first or
        // beyond last. Going from 1-6 to 3-8, cell 1 becomes 7 and cell 2 becomes 8; the other
        // four are not touched.
        ViewItem* top = GetViewItemByType(ViewItemShowType::Top);
        Place(top->id < first ? *top : *GetViewItemByType(ViewItemShowType::Bottom), id);
    }
}

void BetterScrollView::ScaleCells() {
    // The length of a page without its last gap: 3 cells at a pitch of 110 with a spacing of 10
    // make 320.
    const float page = Pitch() * static_cast<float>(mOnePriceCount) - Spacing[Axis()];
    for (ViewItem& item : mItems) {
        // 1 at the centre, falling evenly to 0 a page away. At 110 from the centre with a page of
        // 320 it is 0.66; sideways that gives 0.72, which is raised to 0.9.
        const float nearness = 1 - std::abs(Scrolled() - ScrollThatCenters(item.id)) / page;
        const float scale =
            type == EnumInfinityType::Horizontal ? std::max(nearness * kScaleAtCenter, kSmallestScale) : nearness;
        if (Object* target = item.mDGTarget()) target->SetLocalScale(scale);
    }
}

void BetterScrollView::ForceToItem(int id) {
    // The inner maximum keeps the bounds in order when the list is empty.
    id = std::clamp(id, 1, std::max(mMaxCount, 1));
    IsJumpToWhenIdel = false;
    // A fling or an earlier tween would otherwise pull against the new move.
    Require<ScrollView>().StopMovement();
    Tweens::Kill(Content());
    // Right after Init the list already stands at entry 1, so it arrives without a tween. The flag
    // is cleared by the first jump to any entry.
    if (std::exchange(IsReInit, false) && id == 1 && Scrolled() == 0) return Arrive(id);

    IsStop = false;
    // A plain list leaves half the initial count ahead of the target: showing 5, a jump to 10
    // scrolls to entry 8.
    const float scroll = mIsScaleItem ? ScrollThatCenters(id) : StartOf(id - mInitCount / 2);
    Tweens::MoveAnchored(Content(), -Along(scroll), ChooseTimer).OnComplete([this, id] {
        IsStop = true;
        if (mIsScaleItem) Arrive(id);
    });
}

void BetterScrollView::Arrive(int id) {
    IsStop = true;
    // The tween may have passed several entries since the last LateUpdate, and without this the
    // target might have no cell to report.
    if (!mItems.empty() && std::ssize(mItems) == mPreFabsCount) Recycle();
    if (Object* cell = GetItemByID(id); cell && mCenterChooseCallBack) mCenterChooseCallBack(*cell, id);
}

void BetterScrollView::OnBeginDrag(const PointerEvent&) {
    // The finger takes over from a pending snap or a running jump. A killed jump is not meant to
    // reach Arrive.
    IsJumpToWhenIdel = false;
    Tweens::Kill(Content());
}

Object* BetterScrollView::GetItemByID(int id) {
    const ViewItem* item = GetViewItemByID(id);
    return item ? item->GetObj() : nullptr;
}

ViewItem* BetterScrollView::GetViewItemByID(int id) {
    const auto found = std::ranges::find(mItems, id, &ViewItem::id);
    return found == mItems.end() ? nullptr : &*found;
}

ViewItem* BetterScrollView::GetViewItemByType(ViewItemShowType end) {
    if (mItems.empty()) return nullptr;
    // Ends are found by id, because recycling leaves the cells in no particular order.
    const auto [top, bottom] = std::ranges::minmax_element(mItems, {}, &ViewItem::id);
    return end == ViewItemShowType::Top ? &*top : &*bottom;
}

ViewItem* BetterScrollView::GetLocalCenterItem() {
    const auto offCenter = [this](const ViewItem& item) { return std::abs(Scrolled() - ScrollThatCenters(item.id)); };
    return mItems.empty() ? nullptr : &*std::ranges::min_element(mItems, {}, offCenter);
}

}  // namespace wm
