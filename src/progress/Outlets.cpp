/*
 * Hands requests from the rules of progress to the reporter, tracker, audio manager or panel that
 * carries them out. The reporting, music and stage result calls look up their target first and do
 * nothing if it is absent. The guide and the rating prompt use NewUIManager without such a check,
 * so it must exist before they are called.
 */
#include "progress/Outlets.h"

#include "battle_ui/guide/pkUIGuidePanel.h"
#include "battle_ui/stage/UIPVEResultPanelNew.h"
#include "battle_ui/versus/entry/UIMatchingPanelBG.h"
#include "frame/audio/AudioManager.h"
#include "frame/overlays/UICutscenesPanel.h"
#include "frame/panels/NewUIManager.h"
#include "lobby_ui/rewards/UIRewardCenterPanel.h"
#include "lobby_ui/wheels/UILuckWheelPanel.h"
#include "platform/analytics/AnalyticsTrackManager.h"
#include "platform/analytics/GameDotting.h"
#include "widgets/dialogs/UICommonTipPanel.h"

namespace wm::Outlets {

void Attribute(EAttributionDottingType event, std::map<std::string, std::string> values) {
    if (const auto reporter = GameDotting::Instance()) reporter->SetAttributionDotting(event, std::move(values));
}

void TrackEquipment(EquipmentType type, int id) {
    if (const auto tracker = AnalyticsTrackManager::Instance())
        tracker->TrackGetEquipment(static_cast<int>(type), 1, id);
}

void ReportRefund(int itemId, int amount) {
    // This goes to the in-game hook and not to the attribution service.
    if (const auto reporter = GameDotting::Instance())
        reporter->SetDotting(EGameDottingType::CurrencyOut, itemId, amount);
}

void SwitchMusic(bool on) {
    if (const auto audio = AudioManager::Instance()) audio->SetAudioBG(on);
}

void Flash(Action atFullWhite) {
    UICutscenesPanel::Play(std::move(atFullWhite));
}

void SettleShownStageResult() {
    const auto result = UIPVEResultPanelNew::Instance();
    // The result panel can exist without being shown, so its presence alone is not enough to
    // settle the stage.
    if (result && result->IsShow) result->SavePassInfo();
}

void OpenGuide(GuideType guideType, UIMatchType matchType, Object& target, Action onClick) {
    // The target is captured as a Handle, so the callback can tell whether the object still exists
    // when the panel is ready for it. The other arguments are copied, because this function may
    // have returned by then.
    const auto point = [=, target = Handle(&target)](pkUIGuidePanel& guide) {
        // With nothing left to point at, the guide is sent back before Init can use the target.
        if (!target) return guide.ReTurnSelf();
        guide.Init(guideType, NewUIManager::Instance()->CanvasOf(matchType), *target, onClick);
    };
    NewUIManager::Instance()->AddUI("pkUIGuidePanel", matchType, UiType::Top, point);
}

void OpenMatchingBackground(bool isFree) {
    UIMatchingPanelBG::Open(MatchingPanelState::GameStart, isFree);
}

void OpenRewardCenter(int tab) {
    UIRewardCenterPanel::Open(true, tab);
}

void OpenFreeWheel() {
    UILuckWheelPanel::Open(UILuckWheelPanel::WheelType::FreeWheel);
}

void TellProgressIsNotKept() {
    UICommonTipPanel::Show(UIMatchType::THeight, "Common_Title_Tips", "PROFILE_NOT_SAVED", "Common_BTN_OK2");
}

void OpenRateUs(Object* parent) {
    constexpr std::string_view kPrompt = "pkUIRateUsPanel";
    NewUIManager& panels = *NewUIManager::Instance();
    // With a parent the canvas is given outright, and without one just the match type and the
    // layer are passed.
    parent ? panels.AddUI(kPrompt, panels.HeightTopCanvas(), parent, UIMatchType::THeight, UiType::Top)
           : panels.AddUI(kPrompt, UIMatchType::THeight, UiType::Top);
}

}  // namespace wm::Outlets
