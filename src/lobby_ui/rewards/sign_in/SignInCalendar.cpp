/*
 * Carries out a sign-in for both calendars, which supply the index, the due check, the table and
 * the storing through virtual methods. DayClick() checks the day and may show an ad,
 * FinishSignIn() gives the reward and marks the day, and SaveNormalReward() opens the pop-up. The
 * reward is worked out before MarkTaken(), which moves the state that NextIndex() and IsDue()
 * report.
 */
#include "lobby_ui/rewards/sign_in/SignInCalendar.h"

#include "config/tables/ItemId.h"
#include "config/tables/SignInRewardC.h"
#include "engine/ui/Widgets.h"
#include "frame/audio/AudioManager.h"
#include "frame/panels/NewUIManager.h"
#include "lobby_ui/rewards/Items.h"
#include "lobby_ui/rewards/UILuckyWheelRewardPanel.h"
#include "net/NetworkHelper.h"
#include "platform/ads/AdsLogic.h"
#include "progress/SaveManager.h"
#include "progress/profile/Stored.h"
#include "progress/shop/IAPGiftManager.h"
#include "widgets/dialogs/UICommonTipPanel.h"

namespace wm {
namespace {

using ShowType = UICoinFlyImgTop::ShowType;

void ShowTip(std::string message, std::string button) {
    UICommonTipPanel::Show(UIMatchType::THeight, "Common_Title_Tips", std::move(message), std::move(button));
}

/// Gives the item, and tells what was paid in place of a piece that the player owned already.
std::optional<int> Grant(int itemId, int number) {
    // Ids up to kEquipmentRange are added as an amount; those above it are pieces, for which the
    // number is ignored.
    if (itemId <= ItemId::kEquipmentRange) {
        Profile().AddCurrency(itemId, number, false);
        return std::nullopt;
    }
    const IEquipmentBaseInfo* piece = EquipmentTables::Find(itemId);
    // Asked before the unlocking, after which the piece would count as owned in any case.
    const bool wasOwned = piece && Player().UnlockEquipmentSaveData.CheckEquipmentHas(itemId);
    IAPGiftManager::UnlockEquipment(itemId);
    if (!wasOwned) return std::nullopt;
    // Gold goes first: prices of 0 gold and 50 diamonds give 50.
    return piece->goldPrice > 0 ? piece->goldPrice : piece->diamondPrice;
}

}  // namespace

void SignInCalendar::Describe(Fields& fields) {
    fields.Ref("doubleToggl", doubleToggl);
    fields.Action("DayClick", [this](int index) { DayClick(index); });
    fields.Action("SigninButtonClick", [this] { SigninButtonClick(); });
}

void SignInCalendar::Save(std::string_view indexKey, std::string_view dateKey, int nextIndex) {
    Stored::SetDate(dateKey, Now());
    GetPrefs().SetInt(indexKey, nextIndex);
}

// With the next index at 3, places 0 to 2 are finished, 3 is open if due and otherwise locked, and
// 4 onwards are locked.
SignInType SignInCalendar::StateOf(int index) const {
    if (index < NextIndex()) return SignInType::Finish;
    return index == NextIndex() && IsDue() ? SignInType::Going : SignInType::Locked;
}

void SignInCalendar::DayClick(int index) {
    if (!NetworkHelper::checkNetwork()) return ShowTip("Common_TIPS_NoNetWork", "Common_BTN_OK1");
    if (!DayAt(index) || StateOf(index) != SignInType::Going)
        return ShowTip("Daily_Reward_Tips_Text", "Common_BTN_OK2");
    if (!doubleToggl->IsOn()) return FinishSignIn(false);

    const Ad ad = DoublingAd();
    // An ad that was not watched still signs in, only without the extra.
    AdsLogic::Instance()->ShowAds(ad.source, AdsLogic::TypeFor(ad.placement),
                                  WhileAlive([this](bool watched) { FinishSignIn(watched); }));
}

void SignInCalendar::FinishSignIn(bool isDouble) {
    const std::optional<Day> day = DayAt(NextIndex());
    // Checked again, since time has passed during the ad and this method can also be called
    // directly.
    if (!day || !IsDue()) return;
    PlayAudio(AudioEnum::pkaudio_seCoinGet);
    // Groups the reward and the mark in one write, so that neither is stored without the other.
    const Prefs::Transaction signedIn(GetPrefs());
    SaveNormalReward(*day, isDouble);
    MarkTaken();
    // Runs after MarkTaken(), so that red points are drawn from the new state.
    if (RefreshAction) RefreshAction();
}

void SignInCalendar::SaveNormalReward(Day day, bool isVideoReward) {
    const bool isCurrency = Items::CurrencyOf(day.itemId).has_value();
    if (!isVideoReward) day.extraNumber = 0;
    // The pop-up shows more of the same as one sum, and a piece is never given twice.
    if (day.extraId == day.itemId) day.number += std::exchange(day.extraNumber, 0);

    const std::optional<int> refund = Grant(day.itemId, day.number);
    if (day.extraNumber > 0) Grant(day.extraId, day.extraNumber);

    const auto show = [=, finished = FinishShowReward](UILuckyWheelRewardPanel& popup) {
        // The fourth argument is true for a currency or a refunded piece; a new piece has nothing
        // to fly.
        popup.Init(Items::Prize(day.itemId, day.number), ShowType{SignInRewardC::GetRewardShowType(day.itemId)},
                   refund.value_or(0), isCurrency || refund, UIMatchType::THeight);
        popup.AddExtra(day.extraId, day.extraNumber);
        popup.ReflashNowWheel = finished;
    };
    NewUIManager::Instance()->AddUI("pkUILuckyWheelRewardPanel", UIMatchType::THeight, UiType::Top, show);
}

}  // namespace wm
