#pragma once

#include "frame/panels/UIBase.h"

namespace wm {

class Label;
class TextInput;
class Toggle;

/// The developer's cheats, which the lobby offers with the `debug` setting.
class pkUIGMPanel : public UIBase {
public:
    void Init() override;
    /// Three stars for a map's stages up to that position, and the next stage opened. Both numbers are clamped.
    static void UnLockByMapAndIndex(int index, int mapID);
    static void CreatCommonTipsPanel(std::string info);
    void Describe(Fields& fields) override;

    /// Set by the opener, and run after every press.
    Action ReflashMainTopPlayerDate;

private:
    void Awake() override;
    void UnlockEnteredStage();
    void SetLocalTime(bool on);
    void SetBattleCheats();

    Handle<TextInput> Txt_UnLockMap, Txt_UnlockStage;
    Handle<Label> UseLocalTime, AnalyticsTagText;
    Handle<Object> BtnWheel;
    Handle<Toggle> BtnInfinite, BtnDoubleScore, BtnNoWind, BtnNoBowInertia;
};

}  // namespace wm
