#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace wm {

enum class EnumInfinityType { Vertical, Horizontal };
enum class ViewItemShowType { Top, Bottom };

/// A cell of the list, and the entry that it shows now.
struct ViewItem {
    int id = 0;
    Handle<Object> objSelf;

    /// The part that grows towards the middle. Unless it is set, the cell's "Ga".
    Handle<Object> DGTarget;

    Object* GetObj() const { return objSelf; }
    Object* mDGTarget() {
        if (!DGTarget && objSelf) DGTarget = objSelf->Find("Ga");
        return DGTarget;
    }
};

/// Shows a long list, numbered from 1, with a few cells: one that leaves at one end comes back at the other.
/// With scaling, the cells grow towards the middle, and after a drag the nearest one is centred and reported.
/// It sits beside a ScrollView whose content is a plain node.
class BetterScrollView : public Component, public DragHandler {
public:
    using CellCallback = std::function<void(Object& cell, int id)>;

    /// `onCell` fills a cell whenever it is given an entry; `onCenter` hears of the entry brought to the middle.
    /// `blankCount` places stay empty before the first entry and after the last. A `jumpId` of 0 jumps nowhere.
    void Init(Object& owner, int InitShowCount, int MaxCount, int OnePageCount, CellCallback onCell, int jumpId,
              bool isScale, int blankCount, CellCallback onCenter);
    void ForceToItem(int id);
    /// False while a jump is under way.
    bool GetIsStop() const { return IsStop; }

    const std::vector<ViewItem>& ListShowItem() const { return mItems; }
    Object* GetItemByID(int id);
    ViewItem* GetViewItemByID(int id);
    ViewItem* GetViewItemByType(ViewItemShowType end);
    ViewItem* GetLocalCenterItem();
    /// Where an entry's top left corner lies from the content's.
    Vec2 GetPosById(int id) const;
    void SetItemPosition(int oldId, int newId);

    void Describe(Fields& fields) override;
    void OnBeginDrag(const PointerEvent&) override;
    void OnEndDrag(const PointerEvent&) override { IsJumpToWhenIdel = true; }
    /// The ScrollView beside it decides which drags are the list's.
    bool WantsDrag(const PointerEvent& event) const override;

private:
    void LateUpdate() override;
    void RemoveCells();
    void SizeContent();
    void AddCell(Object& cell, int id);
    void Place(ViewItem& item, int id);
    void Recycle();
    void ScaleCells();
    void Arrive(int id);

    // Distances along the list, which grow towards its later entries.
    int Axis() const { return type == EnumInfinityType::Horizontal ? 0 : 1; }
    Vec2 Along(float distance) const { return Axis() == 0 ? Vec2(distance, 0) : Vec2(0, -distance); }
    float Pitch() const { return CellSize[Axis()] + Spacing[Axis()]; }
    float ViewLength() const { return GetObject().Size()[Axis()]; }
    float StartOf(int id) const;
    float Scrolled() const;
    float ScrollThatCenters(int id) const { return StartOf(id) + (CellSize[Axis()] - ViewLength()) / 2; }
    Object& Content() const;

    std::string mCellTemplate;
    EnumInfinityType type = EnumInfinityType::Horizontal;
    Vec2 CellSize{100}, Spacing;

    std::vector<ViewItem> mItems;
    CellCallback mCreatFinishCallBack, mCenterChooseCallBack;
    int mInitCount = 0, mMaxCount = 0, mOnePriceCount = 1, mNoShowItemCount = 0, mPreFabsCount = 0, mForceToJumpId = 0;
    /// Counts the calls of Init, so that a cell ordered by an earlier one is not taken for this one's.
    int mGeneration = 0;
    bool mIsScaleItem = false, IsStop = true, IsReInit = true, IsJumpToWhenIdel = false;
};

}  // namespace wm
