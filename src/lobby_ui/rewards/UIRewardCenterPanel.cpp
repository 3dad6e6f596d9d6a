/*
 * Runs the reward window: three tabs, the coin offers and the two views that follow a claim.
 * Init() loads the seven-day panel first and Fill() sets up the rest once it exists. A press on a
 * cell goes through Btn_Click(), which stores ClickType and Award for the later steps; free coins
 * are paid at once, video coins in adCallBack(). Coins are saved at the claim, while their flight
 * waits until the player returns to the main view. TakeFirstPress() blocks further claims until
 * ShowSubPannel() allows presses again.
 */
#include "lobby_ui/rewards/UIRewardCenterPanel.h"

#include "config/language/StrUtil.h"
#include "config/tables/ExConfig.h"
#include "config/tables/ItemId.h"
#include "engine/ui/Widgets.h"
#include "frame/audio/AudioManager.h"
#include "frame/panels/NewUIManager.h"
#include "frame/util/TimeTool.h"
#include "lobby_ui/rewards/Tabs.h"
#include "lobby_ui/rewards/sign_in/UISignInPanel.h"
#include "lobby_ui/rewards/sign_in/pkUIDailySignInPanel.h"
#include "platform/ads/AdsLogic.h"
#include "platform/device/LocalNotificationManager.h"
#include "progress/Outlets.h"
#include "progress/SaveManager.h"
#include "progress/daily/ForcedPopupManager.h"
#include "progress/daily/SignInManager.h"
#include "progress/daily/TasksManager.h"
#include "progress/profile/Stored.h"
#include "widgets/currency/UICoinFlyImgTop.h"
#include "widgets/dialogs/UIHelpAlertPanel.h"

namespace wm {
namespace {

using enum EAttributionDottingType;

// The cell count has to match the values of heelRewardType and the rows of the reward table, as
// MakeCells() turns each index into a type and the cell reads that row.
constexpr int kRewardItemCount = 5, kFlyingCoins = 5;
constexpr float kAppearSeconds = 0.3f;

const RewardData& FreeOffer() {
    return RewardC::mRewards()[static_cast<int>(heelRewardType::Free)];
}

// A forced tab is kept, except that a finished seven-day sign-in gives way to the thirty-day one,
// so 2 becomes 1. Without force the index is ignored, and the seven-day sign-in comes before the
// thirty-day one and the coins.
int FirstTab(bool force, int index) {
    using enum UIRewardCenterPanel::Tab;
    if (force) return index == kSevenDayTab && UISignInPanel::isSevenDaySignInFinished() ? kThirtyDayTab : index;
    if (pkUISevenDaySignInPanel::canSignInToday()) return kSevenDayTab;
    return pkUIDailySignInPanel::canSignInToday() ? kThirtyDayTab : kCoinsTab;
}

void ReportVideo(EAttributionDottingType event, heelRewardType cell) {
    Outlets::Attribute(event, {{"index", std::to_string(static_cast<int>(cell))}});
}

}  // namespace

WINDMARK_COMPONENT(UIRewardCenterPanel);

void UIRewardCenterPanel::Open(bool force, int index, Action closed) {
    NewUIManager::Instance()->AddUI("pkUIRewardPanel", UIMatchType::THeight, UiType::FullTop,
                                    [=](UIRewardCenterPanel& window) {
                                        // Set before Init(), so the action is in place by the time
                                        // the window can be closed. The captures are copies and do
                                        // not depend on Open() still running.
                                        window.RefreshView = closed;
                                        window.Init(force, index);
                                    });
}

void UIRewardCenterPanel::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields.Ref("RewardFirstPannel", RewardFirstPannel).Ref("BtnGrid", BtnGrid).Ref("Grid", Grid);
    fields.Ref("ResetTimeLabel", ResetTimeLabel).Ref("SignInPanel", SignInPanel);
    fields.Ref("ContentContainer", ContentContainer)
        .Ref("TabButtons", TabButtons)
        .Ref("sevenDayButton", sevenDayButton);
    fields.Value("ChosenTabColor", mChosenTabColor).Value("TabColor", mTabColor);
    fields.Ref("coinRedPointImage", coinRedPointImage).Ref("redPointImage", redPointImage);
    fields.Ref("sevenRedPointImage", sevenRedPointImage);
    fields.Ref("RewardVideoPanel", RewardVideoPanel).Ref("WatchCointText", WatchCointText);
    fields.Ref("WatchButtonText", WatchButtonText);
    fields.Ref("RewardCoinPanel", RewardCoinPanel).Ref("CoinCointText", CoinCointText);

    fields.Action("TabButtonClick", [this](int index) { TabButtonClick(index); });
    fields.Action("BtnClick_CloseView", [this] { BtnClick_CloseView(); });
    fields.Action("BtnClick_ShowHelp", [this] { BtnClick_ShowHelp(); });
    fields.Action("BtnClick_CoinRewardWatch", [this] { BtnClick_CoinRewardWatch(); });
    fields.Action("BtnClick_CloseVideoReward", [this] { BtnClick_CloseVideoReward(); });
    fields.Action("BtnClick_VideoRewardOK", [this] { BtnClick_VideoRewardOK(); });
    fields.Action("BtnClick_CloseCoinReward", [this] { BtnClick_CloseCoinReward(); });
}

void UIRewardCenterPanel::Init(bool force, int index) {
    HoldBlur();
    // Nothing is shown until the sign-in panel has arrived and Fill() opens the first view.
    for (const auto& view : {RewardFirstPannel, RewardVideoPanel, RewardCoinPanel}) view->SetActive(false);
    WatchButtonText->SetText(StrUtil::FormatText("Common_BTN_GET1", FreeOffer().rvAward));

    NewUIManager::Instance()->AddUI("pkUISignInPanel", *ContentContainer, &GetObject(), UiType::Cell,
                                    [=, this](UISignInPanel& view) {
                                        // Has to be stored before Fill(), which uses the handle
                                        // straight away.
                                        sevenDayPanel = view;
                                        Fill(FirstTab(force, index));
                                    });
}

void UIRewardCenterPanel::Fill(int tab) {
    // Either sign-in updates the red points, but only the seven-day one leads on to another tab
    // when its pop-up is done.
    SignInPanel->RefreshAction = sevenDayPanel->RefreshAction = WhileOpen([this] { RedPointUpdate(); });
    sevenDayPanel->FinishShowReward = WhileOpen([this] { SignInNext(); });
    SignInPanel->Init();
    ShowSubPannel(*RewardFirstPannel);
    sevenDayButton->SetActive(!UISignInPanel::isSevenDaySignInFinished());
    TabButtonClick(tab);

    // Done before MakeCells(), because the cells read the video index as they are created and
    // would otherwise show yesterday's progress.
    if (Stored::IsNewDaySince(Profile().Reward_AD_LastDate)) Profile().ResetRewardCenter();
    MakeCells();
    ReloadCountDown();
    const bool isFreeReady = UIRewardCellItem::FreeWaitLeft() <= TimeSpan{};
    Outlets::Attribute(award_center_show,
                       {{"free", isFreeReady ? "1" : "0"}, {"addIndex", std::to_string(Profile().Reward_AD_Index)}});
}

void UIRewardCenterPanel::MakeCells() {
    // Cleared first, so that filling the window again does not add a second row of cells.
    mPrefabs.Clear();
    for (int i = 0; i < kRewardItemCount; ++i) {
        mPrefabs.Add("pkUIRewardCell", *Grid, [this, i](UIRewardCellItem& cell) {
            cell.Init(heelRewardType{i});
            cell.Require<Button>().Clicked.Subscribe(Opening(), [this, &cell] { Btn_Click(cell); });
        });
    }
}

void UIRewardCenterPanel::ReloadCells() {
    for (UIRewardCellItem* cell : mPrefabs.All<UIRewardCellItem>()) cell->ReloadView();
}

void UIRewardCenterPanel::RedPointUpdate() {
    redPointImage->SetActive(RewardCenterManager::canDailySignIn());
    sevenRedPointImage->SetActive(RewardCenterManager::canSevenDaySignIn());
    coinRedPointImage->SetActive(RewardCenterManager::haveFreeCoin());
}

void UIRewardCenterPanel::TabButtonClick(int index) {
    // Accepts 0 to 2, the values of Tab; other indices from the button leave the window as it is.
    if (index < kCoinsTab || index > kSevenDayTab) return;
    sevenDayPanel->Init();
    ShowChosenTab(TabButtons, index, mChosenTabColor, mTabColor);
    BtnGrid->SetActive(index == kCoinsTab);
    SignInPanel->SetActive(index == kThirtyDayTab);
    ContentContainer->SetActive(index == kSevenDayTab);
}

void UIRewardCenterPanel::SignInNext() {
    // The index passed is unused without force. When neither sign-in is due, the current tab stays
    // rather than jumping to the coins.
    if (const int tab = FirstTab(false, 0); tab != kCoinsTab) TabButtonClick(tab);
}

void UIRewardCenterPanel::ReloadCountDown() {
    // The start of the next day: at 14:00 on the 5th this is 00:00 on the 6th.
    mMidnight = Now().Date() + TimeSpan::FromDays(1);
    resetTimeCount();
}

void UIRewardCenterPanel::resetTimeCount() {
    // Handles a window left open past midnight. The index is reset before the cells redraw, and
    // ReloadCountDown() calls back here with a midnight that lies ahead, so the recursion ends
    // after one step.
    if (Now() >= mMidnight) {
        Profile().ResetRewardCenter();
        ReloadCells();
        return ReloadCountDown();
    }
    ResetTimeLabel->SetText(StrUtil::GetText("Reward_TEXT_ResetTime") +
                            TimeTool::GetTimeString((mMidnight - Now()).TotalSeconds()));
    Invoke("resetTimeCount", 1, [this] { resetTimeCount(); });
}

void UIRewardCenterPanel::Btn_Click(UIRewardCellItem& cell) {
    // The order matters: a press on a locked or finished cell stops at the first test and does not
    // use up the one press that is allowed.
    if (!cell.IsEnabled() || !TakeFirstPress()) return;
    // Kept in members because the ad's answer comes through a callback that tells only whether it
    // succeeded.
    ClickType = cell.Type();
    Award = cell.Model().award;
    // Held to the end of the function, so the task progress and a free claim are written as one
    // group.
    const Prefs::Transaction claimed(GetPrefs());
    TasksManager::Instance().AlterTasks(TaskKind::RewardCenter);
    if (ClickType == heelRewardType::Free) return ClaimFreeCoins();
    RequestAd();
    ReportVideo(award_click_get_rv, ClickType);
}

// Pays the plain award and offers the video for more. The coins do not fly yet: that happens on
// return to the main view, with the larger sum if the video was watched.
void UIRewardCenterPanel::ClaimFreeCoins() {
    // Stored before the cells reload, so that the free cell starts its countdown.
    Profile().SetRewardFreeTime(Now());
    Profile().AddCurrency(ItemId::kCoins, Award, false);
    ReloadCells();
    WatchCointText->SetText(UIRewardCellItem::CoinsText(Award));
    ShowSubPannel(*RewardVideoPanel);
    // Due at the moment when the next free claim opens, counted with the same wait as the cell.
    LocalNotificationManager::Instance()->SetNotificationMessage(StrUtil::GetText("PushReward_TEXT"),
                                                                 Now() + UIRewardCellItem::FreeWait());
    Outlets::Attribute(award_click_free_coins);
}

// ClickType is still Free from the claim before, which tells adCallBack() to pay only the
// difference.
void UIRewardCenterPanel::BtnClick_CoinRewardWatch() {
    if (!TakeFirstPress()) return;
    RewardVideoPanel->SetActive(false);
    RequestAd();
    Outlets::Attribute(award_click_free_coins_rv);
}

void UIRewardCenterPanel::RequestAd() {
    PlayAudio(AudioEnum::pkaudio_uiPopUp);
    const AdsLogic::EAdsType kind = AdsLogic::TypeFor(ExConfig::mData().adFreeCoin);
    AdsLogic::Instance()->ShowAds(EAdsSourceType::RewardCenter_RV, kind,
                                  WhileOpen([this](bool success) { adCallBack(success); }));
}

void UIRewardCenterPanel::adCallBack(bool success) {
    const bool isFree = ClickType == heelRewardType::Free;
    if (!success) {
        // The free coins were paid at the claim and only their flight is still owed. A failed
        // video offer has paid nothing and keeps its index, so it can be tried again.
        if (isFree) ShowCoinFly(Award);
        return ShowSubPannel(*RewardFirstPannel);
    }
    const Prefs::Transaction claimed(GetPrefs());
    if (isFree) {
        // The plain award was paid at the claim.
        Award = FreeOffer().rvAward;
        // With an award of 100 and an rvAward of 300, 200 are added here, while Award becomes 300
        // for the text and the flight.
        Profile().AddCurrency(ItemId::kCoins, Award - FreeOffer().award, false);
        Outlets::Attribute(award_get_free_coins_rv);
    } else {
        // Level2 has the value 2, so 3 is stored and the offer with that id opens when the cells
        // reload below.
        Profile().SetRewardADIndex(static_cast<int>(ClickType) + 1);
        Profile().AddCurrency(ItemId::kCoins, Award, false);
        ReportVideo(award_get_rv_succ, ClickType);
    }
    ReloadCells();
    CoinCointText->SetText(UIRewardCellItem::CoinsText(Award));
    ShowSubPannel(*RewardCoinPanel);
}

void UIRewardCenterPanel::BtnClick_CloseVideoReward() {
    BackToMainView(AudioEnum::pkaudio_uiBackWard);
}

void UIRewardCenterPanel::BtnClick_VideoRewardOK() {
    BackToMainView(AudioEnum::pkaudio_seCoinGet);
}

void UIRewardCenterPanel::BtnClick_CloseCoinReward() {
    BackToMainView(AudioEnum::pkaudio_uiBackWard);
}

// Ends a claim for all three buttons, which differ only in their sound. Award is already in the
// profile, so nothing is paid here.
void UIRewardCenterPanel::BackToMainView(AudioEnum sound) {
    ShowCoinFly(Award);
    ShowSubPannel(*RewardFirstPannel);
    PlayAudio(sound);
}

void UIRewardCenterPanel::ShowSubPannel(Object& view) {
    for (const auto& each : {RewardFirstPannel, RewardVideoPanel, RewardCoinPanel}) each->SetActive(each == &view);
    // A scaling still running on this view would work against the new one, so it is ended before
    // the scale goes back to 0.
    Tweens::Kill(view);
    view.SetLocalScale(0);
    Tweens::Scale(view, 1.f, kAppearSeconds);
    // Releases the press held since the claim or the request for an ad; every way through a claim
    // ends in this method.
    AllowPress();
    RedPointUpdate();
}

void UIRewardCenterPanel::ShowCoinFly(int amount) {
    if (amount <= 0) return;
    UICoinFlyImgTop::Show(UIMatchType::THeight, true, UICoinFlyImgTop::ShowType::Coin, amount,
                          redPointImage->Position(), kFlyingCoins);
}

void UIRewardCenterPanel::BtnClick_ShowHelp() {
    NewUIManager::Instance()->AddUI(
        "pkUIHelpAlertPanel", UIMatchType::THeight, UiType::Top, [](UIHelpAlertPanel& help) {
            using StrUtil::GetText;
            const std::string title = GetText("Common_TEXT_Rules");
            help.Init(title, title,
                      fmt::format("1.{}\n\n2.{}\n\n3.{}", GetText("Daily_Reward_Rule_Text1"),
                                  GetText("Daily_Reward_Rule_Text2"), GetText("Daily_Reward_Rule_Text3")));
        });
}

void UIRewardCenterPanel::CloseSelf() {
    // RefreshView is copied because Removed() clears the member. The opener is refreshed before
    // the next forced pop-up is asked for.
    const auto closed = [refresh = RefreshView] {
        if (refresh) refresh();
        ForcedPopupManager::ForceNext();
    };
    if (ScaleOut(kUsualSeconds, closed)) PlayAudio(AudioEnum::pkaudio_uiBackWard);
}

}  // namespace wm
