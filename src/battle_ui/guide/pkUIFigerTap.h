#pragma once

#include "frame/panels/UIBase.h"

namespace wm {

class Label;

/// A finger that moves beside a control, with a few words.
class pkUIFigerTap : public UIBase {
public:
    enum class AniType { Horizontal, UnHorizontal, Vertical, UnVertical, TopTap, BottomTap };
    enum class TextShowType { None, Left, Right, Top, TopLeft, TopRight, Bottom, BottomLeft, BottomRight };
    enum class FigerTower { Up, Down };

    using UIBase::Init;
    void Init(AniType aniType, const Object& target, TextShowType textType, std::string_view key, const Object& canvas,
              FigerTower tower);
    void LoadData(const Object& target, std::string_view key, FigerTower tower);
    void Describe(Fields& fields) override;

private:
    /// Under the target as asked, unless the words would cover others there.
    void LoadText(const Object& target, std::string_view key);
    void PlaceText(const Object& target, TextShowType type);
    bool CoversOtherWords();
    void LoadFiger(FigerTower tower);
    void StartMotion(AniType aniType);

    Handle<Object> mFigerTip;
    Handle<Label> Txt_TopShowInfo;
    TextShowType mTextShowType = TextShowType::None;
    /// The length of the finger's way, in screen pixels.
    float figerOffset = 0;
};

/// The word "Tap", rising over and over wherever a template puts it.
class UIFigerTap : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;

    Handle<Label> TxtTap;
};

}  // namespace wm
