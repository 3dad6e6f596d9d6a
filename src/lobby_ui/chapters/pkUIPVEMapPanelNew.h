#pragma once

#include "frame/panels/UIBase.h"
#include "lobby_ui/chapters/MapEntry.h"

namespace wm {

class pkUIMapMenuCell;

/// The chapter page: an endless ring of chapter buttons, and the map of the one in the middle.
class pkUIPVEMapPanelNew : public UIBase {
public:
    using UIBase::Init;
    void Init(int chapter, MapEntry entry);
    /// These three do nothing while the ring turns.
    void BtnClickLeft() { Step(-1); }
    void BtnClickRight() { Step(1); }
    void BtnClickBack();

    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void CheckMove();
    void AddCell(pkUIMapMenuCell& cell, MapEntry entry);
    void Step(int direction);
    /// Gives the button at that place its chapter, and its anchor's pose at once.
    void Place(std::size_t place);
    void SetItemState(MapEntry entry);
    void LoadMap(int chapter, MapEntry entry);

    Handle<Object> mBtnCellContent, mMapContent, mNowShowMap;
    std::vector<Handle<Object>> mShowPos;
    /// From left to right.
    std::vector<Handle<pkUIMapMenuCell>> mBtnCells;
    /// The number of the middle button, which counts on past the first and the last chapter.
    int ChooseID = 0;
    /// Counts the maps asked for, so that one which arrives late is not shown.
    int mMapRequest = 0;
    bool IsMove = false;

    /// In screen pixels.
    float DragMoveDis = 200, mBeginDragX = 0;
    int DragMove = 0;
};

}  // namespace wm
