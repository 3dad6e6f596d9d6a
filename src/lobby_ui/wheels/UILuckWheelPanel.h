#pragma once

#include "frame/panels/UIBase.h"
#include "frame/panels/UiType.h"
#include "lobby_ui/rewards/CellList.h"

namespace wm {

/// The window with the four luck wheels, one to a tab.
class UILuckWheelPanel : public UISingleton<UILuckWheelPanel> {
public:
    /// Also the wheel's number in the prize table, in the profile and in the names of its templates.
    enum class WheelType { None, FreeWheel, DiamondWheel, SmallLuxury, BigLuxury };

    static void Open(WheelType type, UiType uiType = UiType::FullTop);
    /// What events call a wheel.
    static std::string_view EventName(WheelType type);

    using UIBase::Init;
    void Init(WheelType type);
    void BtnClickLabel(WheelType type);
    void CheckLuckWheelRedDot();
    void BtnClickClose();
    /// Closes the window and lets the next daily pop-up open.
    void ReturnSelf();

    void Describe(Fields& fields) override;

private:
    std::vector<Handle<Object>> mTabs;
    Handle<Object> Content, RedDot_Label_1;
    Color ChooseColor, NomalColor;
    WheelType NowWheelType = WheelType::None;
    CellList NowWheel;
};

}  // namespace wm
