#pragma once

#include "frame/panels/Popup.h"

namespace wm {

class Image;
class Label;

/// Offers to unlock a chapter whose price the player's stars reach.
class pkUIUnlockMapPanel : public Popup {
public:
    using Popup::Init;
    /// `unlockAction` runs when the pop-up has closed after an unlock.
    void Init(int mapID, Action unlockAction);
    void BtnClickUnLock();
    void BtnClickLater();

    void Describe(Fields& fields) override;

private:
    Handle<Image> mLogo;
    Handle<Label> mName;
    int mMapID = 0;
    Action mUnlockAction;
};

}  // namespace wm
