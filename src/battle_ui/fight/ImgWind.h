#pragma once

#include "battle/shot/WindManager.h"
#include "engine/scene/Singleton.h"
#include "frame/panels/UIBase.h"

namespace wm {

class Label;

/// An arrow for the wind's direction and a text for its force. It appears in the middle and then moves to its corner.
class WindWidget : public UIBase {
public:
    using UIBase::Init;
    void Init(const WindInfo& wind);
    void Removed() override { IsWindShowing = false; }
    virtual void ShowWindPower(const WindInfo& wind);
    /// Sends it to its corner.
    void DoAction();
    void Returnself() { RemoveSelfUI(); }
    void Describe(Fields& fields) override;

    bool IsWindShowing = false;

protected:
    /// Shows the wind on the panel's widget, which is opened from that template if there is none yet.
    static void ShowOn(Object& panel, WindWidget* existing, std::string_view uiName, const WindInfo& wind);

private:
    Handle<Label> WindForce;
    Handle<Object> WindDir, Trans;
    /// Anchored positions of `Trans`.
    Vec2 ImgWindOrgPos{}, ImgWinfTarPos{};
};

/// The fight panels' wind, which goes to its corner by itself.
class ImgWind : public Singleton<ImgWind, WindWidget> {
public:
    static void Show(Object& panel, const WindInfo& wind);
    void ShowWindPower(const WindInfo& wind) override;
};

/// The tutorials' wind, which waits in the middle while it is explained.
class UIWaittingImgWind : public Singleton<UIWaittingImgWind, WindWidget> {
public:
    static void Show(Object& panel, const WindInfo& wind);
};

}  // namespace wm
