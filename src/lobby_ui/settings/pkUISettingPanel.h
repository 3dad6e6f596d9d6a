#pragma once

#include "config/language/SystemLanguage.h"
#include "frame/panels/Popup.h"

namespace wm {

class Label;
class Toggle;
class ToggleGroup;

/// The switches, the choice of language and the links to the outside.
class pkUISettingPanel : public Popup {
public:
    void Init() override;
    void Removed() override { ReturnToLastState = ReflashMainPanelLanguages = nullptr; }
    void CloseSelf();
    void Refresh() {}
    /// For a button whose feature is not there yet.
    void CreatCommonTipsPanel();

    void Describe(Fields& fields) override;

    /// Runs as the panel begins to close.
    Action ReturnToLastState;
    /// Runs after a change of language.
    Action ReflashMainPanelLanguages;

private:
    void RefreshText();
    void CheckBtnState();
    void BtnClick_Setting(int index);
    void OpenLanguages();
    /// Ticks the saved language.
    void CheckNowState();
    void CloseLanguages();
    void Click_SecondBtnOK();
    SystemLanguage CheckLanguages() const;

    /// Music, sound, vibration and picture quality.
    std::vector<Handle<Toggle>> mSwitches;
    Handle<Label> version;
    Handle<Object> SettingSecondPanel, SecondPanelSelf;
    Handle<ToggleGroup> LanguagesGroup;
};

}  // namespace wm
