/*
 * Shows one wheel at a time under a row of tabs. Choosing a tab clears the old wheel, builds the
 * new one from a template named after its number, and reports the view. The red dot is worked out
 * again on opening, on the profile's free-wheel signal, and when the free wheel finds a new day.
 */
#include "lobby_ui/wheels/UILuckWheelPanel.h"

#include <fmt/format.h>
#include <array>
#include "engine/ui/Widgets.h"
#include "frame/audio/AudioManager.h"
#include "frame/panels/NewUIManager.h"
#include "lobby_ui/rewards/Tabs.h"
#include "platform/analytics/GameDotting.h"
#include "progress/SaveManager.h"
#include "progress/daily/ForcedPopupManager.h"

namespace wm {

WINDMARK_COMPONENT(UILuckWheelPanel);

void UILuckWheelPanel::Open(WheelType type, UiType uiType) {
    NewUIManager::Instance()->AddUI("pkUILuckWheelPanel", UIMatchType::Height, uiType,
                                    [type](UILuckWheelPanel& window) { window.Init(type); });
}

std::string_view UILuckWheelPanel::EventName(WheelType type) {
    constexpr std::array kNames{"", "Free", "Diamond", "Premium", "Luxury"};
    return kNames.at(static_cast<std::size_t>(type));
}

void UILuckWheelPanel::Describe(Fields& fields) {
    fields.Ref("Tabs", mTabs).Ref("Content", Content).Ref("RedDot_Label_1", RedDot_Label_1);
    fields.Value("ChooseColor", ChooseColor).Value("NomalColor", NomalColor);
    fields.Action("BtnClickLabel", [this](int number) { BtnClickLabel(WheelType{number}); });
    fields.Action("BtnClickClose", [this] { BtnClickClose(); });
}

void UILuckWheelPanel::Init(WheelType type) {
    // Cleared first, because BtnClickLabel ignores a tab that is already chosen and would then
    // build no wheel.
    NowWheelType = WheelType::None;
    BtnClickLabel(type >= WheelType::DiamondWheel && type <= WheelType::BigLuxury ? type : WheelType::FreeWheel);
    CheckLuckWheelRedDot();
    Profile().FreeWheelSuccessAction.Subscribe(Opening(), [this] { CheckLuckWheelRedDot(); });
}

void UILuckWheelPanel::BtnClickLabel(WheelType type) {
    if (std::exchange(NowWheelType, type) == type) return;
    PlayAudio(AudioEnum::pkaudio_uiButton);
    // Tabs count from 0 and wheels from 1, so DiamondWheel, number 2, lights tab 1 and loads
    // pkUILuckWheelItem2.
    ShowChosenTab(mTabs, static_cast<int>(type) - 1, ChooseColor, NomalColor);
    NowWheel.Clear();
    NowWheel.Add(fmt::format("pkUILuckWheelItem{}", static_cast<int>(type)), *Content, {});
    GameDotting::Instance()->SetDotting(EGameDottingType::RouletteShow, EventName(type));
}

void UILuckWheelPanel::CheckLuckWheelRedDot() {
    RedDot_Label_1->SetActive(false);
    CancelInvoke("ShowRedDot");
    // The wait starts anew on each call, and the profile is asked when it ends, so the dot
    // reflects the chance at that moment.
    Invoke("ShowRedDot", static_cast<float>(LuckWheelPopupManager::CheckShowRedDot()),
           [this] { RedDot_Label_1->SetActive(Profile().GetHaveFreeWheel()); });
}

void UILuckWheelPanel::BtnClickClose() {
    PlayAudio(AudioEnum::pkaudio_uiBackWard);
    ReturnSelf();
}

void UILuckWheelPanel::ReturnSelf() {
    // A second call does nothing, so one closing cannot bring on two pop-ups.
    if (!IsOpen()) return;
    // First, since only the topmost page can be closed.
    RemoveSelfUI();
    ForcedPopupManager::ForceNext();
}

}  // namespace wm
