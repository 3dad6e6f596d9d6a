#pragma once

#include <map>

#include "frame/panels/UIBase.h"
#include "lobby_ui/chapters/MapEntry.h"

namespace wm {

class Image;
class pkUIPVEMapPointNew;

/// One chapter's picture, with a point for each stage and the player's marker on the frontier.
class pkUIMapStagePanelNew : public UIBase {
public:
    using UIBase::Init;
    void Init(int mapID, MapEntry entry);

    void Describe(Fields& fields) override;

private:
    void SetPlayerFaceSprite();
    void CreatPointItem();
    void SetFacePos();
    /// Walks the marker to a stage that has just opened, and then offers that stage.
    void FaceMoveToPoint(int from, int to);
    void StageItemClick();
    /// The nearest point that there is.
    pkUIPVEMapPointNew& PointAt(int number) const;
    Vec3 MarkerPlaceAt(int number) const;

    std::map<int, Handle<pkUIPVEMapPointNew>> mCellDic;
    Handle<Object> mMapPointContent, mPlayerFaceObj;
    Handle<Image> mPlayerFace;
    int mMapID = 0;
    /// The point whose first win the player has come back from, or 0.
    int mJustWon = 0;
};

}  // namespace wm
