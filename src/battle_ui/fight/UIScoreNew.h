#pragma once

#include "frame/panels/UIBase.h"

namespace wm {

class Image;

/// One arrow's score in large digits. It closes itself.
class UIScoreNew : public UIBase {
public:
    /// Opens one inside a fight panel.
    static void Show(Object& panel, int score);

    using UIBase::Init;
    void Init(int score);
    void Describe(Fields& fields) override;

private:
    Color ColorOf(int score) const;

    Handle<Image> Img_Score, Img_ScoreLeft, Img_ScoreRight;
    Handle<Object> Img_Miss;
    Color PointRed = Color::FromHex(0xFF0027), PointYellow = Color::FromHex(0xFFC800);
    Color PointBule = Color::FromHex(0x00C8FF), PointPop = Color::FromHex(0xD25FFF);
};

}  // namespace wm
