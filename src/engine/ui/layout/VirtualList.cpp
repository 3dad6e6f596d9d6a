/*
 * Shows a long list with cells for only the rows in view. Init makes the content as long as all
 * the rows together, and ShowRowsInView frees the rows that have left and asks the source for
 * those that are missing. The source can get its cells from NewCell, which prefers an inactive one
 * of the same kind. mCells must stay sorted by index, because the searches in it are binary.
 */
#include "engine/ui/layout/VirtualList.h"

#include "engine/core/Log.h"
#include "engine/scene/Templates.h"
#include "engine/ui/layout/ScrollView.h"

namespace wm {

WINDMARK_COMPONENT(VirtualList);

void VirtualList::Init(int count, CellSource source) {
    mCount = std::max(count, 0);
    mSource = std::move(source);
    Object& content = View().Content();
    // The last row has no spacing after it, and an empty list must not get a negative length.
    const float length = std::max(mCount * Pitch() - mSpacing, 0.f);
    const bool horizontal = View().IsHorizontal();
    // The content spans the view crosswise and is pinned at its start, so an anchored position of
    // 0 shows row 0.
    content.SetAnchors(horizontal ? Vec2(0, 0) : Vec2(0, 1), horizontal ? Vec2(0, 1) : Vec2(1, 1));
    content.SetPivot(horizontal ? Vec2(0, 0.5f) : Vec2(0.5f, 1));
    content.SetSizeDelta(horizontal ? Vec2(length, 0) : Vec2(0, length));
    // No index is at most -1, so this range frees every row.
    Release(0, -1);
    JumpTo(0);
}

Object* VirtualList::NewCell(std::string_view templatePath) {
    return ReuseOrMake(templatePath, [&] { return Instantiate(templatePath, &View().Content()); });
}

Object* VirtualList::NewCell(Object& model) {
    return ReuseOrMake(model.Path(), [&] { return model.Clone(&View().Content()); });
}

Object* VirtualList::ReuseOrMake(std::string_view kind, const std::function<Object*()>& make) {
    const auto free = std::ranges::find_if(mInstances, [kind](const Instance& instance) {
        return instance.object && !instance.object->IsActiveSelf() && instance.kind == kind;
    });
    Object* cell = free != mInstances.end() ? free->object.Get() : make();
    if (!cell) {
        Log::Error("{}: cannot make a cell from \"{}\"", GetObject().Path(), kind);
        return nullptr;
    }
    // Only a newly made cell is recorded; a reused one is already in the list.
    if (free == mInstances.end()) mInstances.push_back({std::string(kind), cell});
    cell->SetActive(true);
    return cell;
}

void VirtualList::Reload() {
    Release(0, -1);
    ShowRowsInView();
}

Vec2 VirtualList::PositionOf(int index) const {
    return View().IsHorizontal() ? Vec2(-index * Pitch(), 0) : Vec2(0, index * Pitch());
}

void VirtualList::JumpTo(int index) {
    const Vec2 hidden = glm::max(View().Content().Size() - GetObject().Size(), 0.f);
    View().StopMovement();
    // Positions run below 0 in a horizontal list and above 0 in a vertical one, so the limits
    // cover both signs. With 600 hidden and a pitch of 100, row 9 stops at 600 instead of 900.
    View().Content().SetAnchoredPosition(glm::clamp(PositionOf(std::max(index, 0)), -hidden, hidden));
    ShowRowsInView();
}

void VirtualList::Describe(Fields& fields) {
    fields.Value("cellLength", mCellLength).Value("spacing", mSpacing);
}

void VirtualList::ShowRowsInView() {
    if (!mSource) return;
    const int axis = View().IsHorizontal() ? 0 : 1;
    const float start = View().Content().AnchoredPosition()[axis] * (axis == 0 ? -1 : 1);
    const int first = std::max(static_cast<int>(start / Pitch()), 0);
    // With a pitch of 100, a start of 250 and a view of 400, the rows are 2 to ceil(6.5) - 1 = 6.
    // Content pulled past its beginning gives a negative start, which the line above holds at row
    // 0.
    const int last = std::min(static_cast<int>(std::ceil((start + GetObject().Size()[axis]) / Pitch())), mCount) - 1;
    // Freeing comes first so that the new rows can reuse these cells.
    Release(first, last);
    for (int index = first; index <= last; ++index) {
        if (!std::ranges::binary_search(mCells, index, {}, &Cell::index)) ShowRow(index);
    }
}

void VirtualList::ShowRow(int index) {
    Object* cell = mSource(*this, index);
    // A row without a cell is not recorded, so the source is asked for it again next time.
    if (!cell) return;
    const float middle = index * Pitch() + mCellLength / 2;
    const bool horizontal = View().IsHorizontal();
    const Vec2 anchor = horizontal ? Vec2(0, 0.5f) : Vec2(0.5f, 1), size = cell->Size();
    cell->SetAnchors(anchor, anchor);
    // The size was read before the anchors changed and is set again here, so that new anchors
    // cannot alter it.
    cell->SetSize(size);
    // Taking off the centre of the cell's own rectangle puts its middle on the row's middle
    // whatever its pivot.
    cell->SetAnchoredPosition((horizontal ? Vec2(middle, 0) : Vec2(0, -middle)) - cell->LocalRect().Center());
    mCells.insert(std::ranges::lower_bound(mCells, index, {}, &Cell::index), {index, cell});
}

/// Frees the cells outside the given rows.
void VirtualList::Release(int first, int last) {
    // Entries whose object no longer exists go too, even inside the range, so that their rows can
    // be filled again.
    std::erase_if(mCells, [=](const Cell& cell) {
        const bool leaves = cell.index < first || cell.index > last;
        if (leaves && cell.object) cell.object->SetActive(false);
        return leaves || !cell.object;
    });
}

ScrollView& VirtualList::View() const {
    return Require<ScrollView>();
}

}  // namespace wm
