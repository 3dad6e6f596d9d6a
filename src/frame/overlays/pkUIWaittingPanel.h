#pragma once

#include "engine/scene/Component.h"

namespace wm {

/// Covers the screen and swallows input while anything waits. Every Show is paired with one RetrunSelf; a panel
/// pairs them safely with UIBase::HoldWaiting.
class pkUIWaittingPanel : public Component {
public:
    /// Made on first use.
    static Handle<pkUIWaittingPanel> Instance();

    /// With `IsShowBG` the player sees a spinner; without, the cover is invisible.
    void Show(bool IsShowBG);
    void RetrunSelf();
    int ReferenceCount() const { return mReferenceCount; }

    void Describe(Fields& fields) override;

private:
    Handle<Object> ImgWaitting, ImgBG;
    int mReferenceCount = 0;
};

}  // namespace wm
