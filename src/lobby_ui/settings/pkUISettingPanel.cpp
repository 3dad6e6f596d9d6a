/*
 * Shows and saves the player's settings: four switches, a language chosen in a second panel, and
 * links to pages and support. Init draws everything from the profile, and each tap writes back to
 * it through a setter. A language takes effect only on confirmation, when it is applied, saved and
 * passed on through ReflashMainPanelLanguages. Closing the second panel without confirming leaves
 * the language as it was.
 */
#include "lobby_ui/settings/pkUISettingPanel.h"

#include <fmt/format.h>

#include "config/download/BaseConfigC.h"
#include "config/language/StrUtil.h"
#include "engine/core/BuildInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/ui/Widgets.h"
#include "engine/ui/controls/ToggleGroup.h"
#include "frame/GameMain.h"
#include "frame/audio/AudioManager.h"
#include "frame/panels/NewUIManager.h"
#include "lobby_ui/ReportClick.h"
#include "lobby_ui/settings/Links.h"
#include "progress/SaveManager.h"
#include "progress/daily/RateUsManager.h"
#include "widgets/dialogs/UICommonTipPanel.h"

namespace wm {
namespace {

// The language panel grows from kTiny when it opens and shrinks back to it when it closes.
constexpr float kAppearSeconds = 0.3f, kTiny = 0.01f;

// Ties a switch to the profile: the field is read to draw it, and the setter is called to change
// it.
struct Switch {
    bool SaveManager::*value;
    void (SaveManager::*set)(bool);
    /// The click event and the log line, if any, of switching it off.
    std::string_view offEvent, offLine;
};
// The order must match mSwitches and the index that BtnClick_Setting receives, since position
// alone links a toggle to its setting.
constexpr Switch kSwitches[] = {
    {&SaveManager::Setting_Music, &SaveManager::SetSetting_Music, "Main_Setting_Music_Off", ""},
    {&SaveManager::Setting_Sound, &SaveManager::SetSetting_Sound, "Main_Setting_Sound_Off", ""},
    {&SaveManager::Setting_Shark, &SaveManager::SetSetting_Shark, "Main_Setting_Vibration_Off", "关闭震动"},
    {&SaveManager::Setting_HighQuality, &SaveManager::SetSetting_HighQuality, "", "关闭高画质"}};

// The language is told by the name of the toggle's object. The odd spellings are keys that must
// equal those names exactly, so correcting one here alone would turn that language into English.
SystemLanguage LanguageOf(const Toggle& toggle) {
    using enum SystemLanguage;
    constexpr std::pair<std::string_view, SystemLanguage> kByName[] = {
        {"Chinese", Chinese}, {"Francais", French}, {"Deutech", German},  {"Italiano", Italian},
        {"Japan", Japanese},  {"Korean", Korean},   {"pycckuu", Russian}, {"portugues", Portuguese},
        {"espanol", Spanish}, {"Ln10", Arabic},     {"Ln11", Thai},       {"BahasaIndonesia", Indonesian},
        {"Turkce", Turkish},  {"Cestina", Czech}};
    for (const auto& [name, language] : kByName) {
        if (name == toggle.GetObject().Name()) return language;
    }
    return English;
}

/// Tells support which variant of the configuration the player has.
std::string VariantSuffix() {
    // Takes the last two characters and drops any underscore: a tag ending in "_b" gives "b", and
    // one ending in "12" gives "12". The min keeps a tag shorter than two characters from running
    // below position 0, so an empty tag gives an empty suffix.
    constexpr std::size_t kLength = 2;
    const std::string& tag = Profile().ServerConfigData.UseAnalyticsTag;
    return ReplaceAll(tag.substr(tag.size() - std::min(tag.size(), kLength)), "_", "");
}

}  // namespace

WINDMARK_COMPONENT(pkUISettingPanel);

void pkUISettingPanel::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields.Ref("Switches", mSwitches).Ref("version", version).Ref("LanguagesGroup", LanguagesGroup);
    fields.Ref("SettingSecondPanel", SettingSecondPanel).Ref("SecondPanelSelf", SecondPanelSelf);
    fields.Action("BtnClick_Setting", [this](int index) { BtnClick_Setting(index); })
        .Action("CloseSelf", [this] { CloseSelf(); })
        .Action("CreatCommonTipsPanel", [this] { CreatCommonTipsPanel(); })
        .Action("OpenLanguages", [this] { OpenLanguages(); })
        .Action("CloseLanguages", [this] { CloseLanguages(); })
        .Action("OnLanguageBtnChanged", [] { PlayAudio(AudioEnum::pkaudio_uiPopUp); })
        .Action("Click_SecondBtnOK", [this] { Click_SecondBtnOK(); })
        .Action("RateUs", [this] { RateUsManager::ShowRateUs(GetObject(), true); })
        .Action("OpenPrivacyPolicy", [] { Links::OpenWebPage(BaseConfigC::Data().privacyProtocolConnection); })
        .Action("OpenTerms", [] { Links::OpenWebPage(BaseConfigC::Data().userProtocolConnection); })
        .Action("ContactUs", Links::MailSupport);
}

void pkUISettingPanel::Init() {
    ScaleIn(kAppearSeconds);
    HoldBlur();
    SettingSecondPanel->SetActive(false);
    RefreshText();
    CheckBtnState();
}

void pkUISettingPanel::CheckBtnState() {
    // Set silently, so that drawing the stored values does not pass for a tap on each switch.
    for (std::size_t i = 0; i < std::size(kSwitches); ++i)
        mSwitches.at(i)->SetOnSilently(Profile().*kSwitches[i].value);
}

void pkUISettingPanel::CloseSelf() {
    // When ScaleOut does not start a closing, neither the sound nor the callback follows.
    if (!ScaleOut()) return;
    PlayAudio(AudioEnum::pkaudio_uiBackWard);
    RunOnce(ReturnToLastState);
}

void pkUISettingPanel::CreatCommonTipsPanel() {
    NewUIManager::Instance()->AddUI(
        "pkUICommonTipPanel", GetObject(), &GetObject(), UiType::Top, [](UICommonTipPanel& tip) {
            tip.Init("Common_Title_Tips", "CommonTips_TEXT_UnOpen", "Common_BTN_OK2", {}, false, {}, true);
        });
}

void pkUISettingPanel::RefreshText() {
    // Looks up the word for the version each time, so it has to run again after a change of
    // language.
    version->SetText(
        fmt::format("{}:{}.{}", StrUtil::GetText("Setting_Rich_Version"), BuildInfo::Version(), VariantSuffix()));
}

void pkUISettingPanel::BtnClick_Setting(int index) {
    // The toggle has already flipped, so this is the new state. The check in at() covers mSwitches
    // only, and kSwitches must therefore be at least as long.
    const bool on = mSwitches.at(index)->IsOn();
    const Switch& setting = kSwitches[index];
    // Only switching off is reported and logged, and an empty string in the table leaves that part
    // out.
    if (!on && !setting.offEvent.empty()) ReportClick(setting.offEvent);
    if (!on && !setting.offLine.empty()) Log::Info(setting.offLine);
    PlayAudio(AudioEnum::pkaudio_uiPopUp);
    (Profile().*setting.set)(on);
}

void pkUISettingPanel::OpenLanguages() {
    SettingSecondPanel->SetActive(true);
    SecondPanelSelf->Require<CanvasGroup>().SetCatchesTaps(true);
    SecondPanelSelf->SetLocalScale(kTiny);
    // A closing tween may still be running if the panel is reopened quickly. Left alive, it would
    // shrink the panel again and hide it at the end.
    Tweens::Kill(*SecondPanelSelf);
    Tweens::Scale(*SecondPanelSelf, 1.f, kAppearSeconds);
    CheckNowState();
}

void pkUISettingPanel::CheckNowState() {
    for (Toggle* toggle : LanguagesGroup->Toggles()) {
        if (LanguageOf(*toggle) == Profile().GetPlayerLanguages()) toggle->SetOnSilently(true);
    }
}

void pkUISettingPanel::CloseLanguages() {
    // Taps are given up before the shrinking starts, so the panel takes none on its way out.
    SecondPanelSelf->Require<CanvasGroup>().SetCatchesTaps(false);
    Tweens::Kill(*SecondPanelSelf);
    // The outer panel is hidden only after the animation, as hiding it now would cut the shrinking
    // short.
    Tweens::Scale(*SecondPanelSelf, kTiny, kUsualSeconds).OnComplete([this] { SettingSecondPanel->SetActive(false); });
}

SystemLanguage pkUISettingPanel::CheckLanguages() const {
    const Toggle* chosen = LanguagesGroup->ActiveToggle();
    // With no toggle chosen, confirming means English, and nothing is reported.
    if (!chosen) return SystemLanguage::English;
    const std::string& name = chosen->GetObject().Name();
    Log::Info(name);
    ReportClick("Language_{" + name + "}");
    return LanguageOf(*chosen);
}

void pkUISettingPanel::Click_SecondBtnOK() {
    const SystemLanguage language = CheckLanguages();
    Log::Info("Language {}", static_cast<int>(language));
    // The language must be set before RefreshText, which fetches its text in the current one. The
    // callback comes last, when the new language is both active and saved.
    GameMain::Instance()->SetCurLanguage(language);
    Profile().SavePlayerLanguages(language);
    RefreshText();
    CloseLanguages();
    if (ReflashMainPanelLanguages) ReflashMainPanelLanguages();
}

}  // namespace wm
