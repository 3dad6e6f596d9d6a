#pragma once

#include "frame/panels/UIBase.h"

namespace wm {

class Image;
class Label;

/// A chapter's button in the carousel: its logo and name, and its stars or the stars that it costs.
class pkUIMapMenuCell : public UIBase {
public:
    using UIBase::Init;
    /// A tap runs the action of the side that the button stands on.
    void Init(Action moveToLeft, Action moveToRight);
    void Removed() override;
    /// Takes any number, and wraps it round the chapters.
    void ReFlashData(int number);
    static int CheckID(int number);
    int ID() const { return mID; }
    void TweenAction(bool chosen);

    void Describe(Fields& fields) override;

private:
    void LoadData();
    void BtnClick();

    Handle<Label> Txt_ShowStarCount, mName;
    Handle<Object> mTweener, mChooseKuang, mLockMask;
    Handle<Image> mShowLogo;
    int mID = 1;
    Action BtnClickMoveToLeft, BtnClickMoveToRight;
};

}  // namespace wm
