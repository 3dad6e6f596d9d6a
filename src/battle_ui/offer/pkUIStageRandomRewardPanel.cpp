/*
 * Offers one reward before a stage, to be taken for a video or passed over. Init makes the stage
 * current, then either shows the panel's own body with a reward view or hides it behind a slot
 * machine, which hands its result back through SlotFinish. Taking, passing and closing all go
 * through TakeFirstPress, so a single press settles the offer; the first two lead on to EnterGame.
 * The view, the report and the grant all read the same rewardData.
 */
#include "battle_ui/offer/pkUIStageRandomRewardPanel.h"

#include "battle_ui/Services.h"
#include "battle_ui/offer/RewardViews.h"
#include "battle_ui/offer/SlotPanels.h"
#include "battle_ui/stage/StageEntry.h"
#include "config/tables/ExConfig.h"
#include "config/tables/ItemId.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Widgets.h"
#include "frame/panels/NewUIManager.h"
#include "platform/analytics/AnalyticsTrackManager.h"
#include "progress/SaveManager.h"
#include "progress/equipment/EquipmentManager.h"
#include "progress/stages/StageInforManager.h"
#include "widgets/dialogs/UICommonTipPanel.h"

namespace wm {
namespace {

constexpr float kReturnSeconds = 1;

bool IsOfferUnlocked() {
    // The configured level itself counts: with lvPreMatchReward at 5, a level 5 player gets the
    // offer.
    return Player().GetPlayerLevel() >= ExConfig::mData().lvPreMatchReward;
}

bool IsEquipment(const PreMatchRewardData& reward) {
    return EquipmentManager::GetEquipmentType(reward.item) != EquipmentType::None;
}

}  // namespace

WINDMARK_COMPONENT(pkUIStageRandomRewardPanel);

void pkUIStageRandomRewardPanel::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields.Ref("titleText", titleText).Ref("containerView", containerView).Ref("starImages", starImages);
    fields.Action("CloseButtonClick", [this] { CloseButtonClick(); });
}

void pkUIStageRandomRewardPanel::Init(int stageIndex) {
    // ShowRewardView draws only while this is null, so a reward from an earlier Init must not
    // remain.
    rewardData = nullptr;
    stageID = stageIndex;
    // Choose has already told the player what is wrong, so the panel only has to go.
    if (!StageEntry::Choose(stageIndex)) return RemoveSelfUI();
    titleText->SetText(StageEntry::Title(stageIndex));
    StageEntry::LightStars(starImages, StageInforManager::GetStageStar(stageIndex));
    HoldBlur();

    // A player below the level keeps the normal body even with the switch on, and sees the lock
    // view there.
    const bool isWonInSlot = ExConfig::mData().luckySpinSwitch == 1 && IsOfferUnlocked();
    Body().SetActive(!isWonInSlot);
    if (isWonInSlot) return OpenSlotMachine();
    ScaleIn();
    ShowRewardView();
}

void pkUIStageRandomRewardPanel::OpenSlotMachine() {
    NewUIManager::Instance()->AddUI("pkUIStageRandomSlotMechinePanel", GetObject(), &GetObject(), UIMatchType::THeight,
                                    UiType::Top, [this](pkUIStageRandomSlotPanel& slot) {
                                        // Until a result arrives rewardData is null, so skipping
                                        // the spin reports nothing and goes straight on to the
                                        // stage.
                                        slot.skipAction = WhileOpen([this] { PlayButtonClick(); });
                                        slot.finishAction =
                                            WhileOpen([this](const PreMatchRewardData* won) { SlotFinish(won); });
                                        slot.closeAction = WhileOpen([this] { CloseButtonClick(); });
                                        slot.Init(StageEntry::Title(stageID));
                                    });
}

// A null `data` leaves the choice to ShowRewardView, which then draws a reward itself for an
// unlocked player.
void pkUIStageRandomRewardPanel::SlotFinish(const PreMatchRewardData* data) {
    Body().SetActive(true);
    ScaleIn(kReturnSeconds, Ease::OutQuint);
    rewardData = data;
    ShowRewardView();
}

void pkUIStageRandomRewardPanel::ShowRewardView() {
    // A reward won in the slot machine is kept. Below the level the pointer stays null, and that
    // picks the lock view.
    if (IsOfferUnlocked() && !rewardData) rewardData = EquipmentManager::PrematchRandomReward();
    const char* uiName = !rewardData                ? "pkUIStageRewardLockView"
                         : IsEquipment(*rewardData) ? "pkUIStageRewardEquipmentView"
                                                    : "pkUIStageRewardView";
    // Serves whichever view was opened. The lock view gets the two actions and no reward; the
    // other two names are chosen only when rewardData is set, which the dereferences rely on.
    const auto fill = [this](RewardView& view) {
        view.takeAction = WhileOpen([this] { ShowAd(); });
        view.passAction = WhileOpen([this] { PlayButtonClick(); });
        if (auto* equipment = view.Get<pkUIStageRewardEquipmentView>()) equipment->Init(*rewardData);
        if (auto* currency = view.Get<pkUIStageRewardView>()) currency->Init(*rewardData, stageID);
    };
    NewUIManager::Instance()->AddUI(uiName, *containerView, &GetObject(), UIMatchType::THeight, UiType::Cell, fill);
}

void pkUIStageRandomRewardPanel::ReportOffer(bool isTaken) const {
    if (rewardData)
        AnalyticsTrackManager::Instance()->TrackPreviewReward(EAnalyticsEvent::prematch_reward, rewardData->id,
                                                              isTaken);
}

void pkUIStageRandomRewardPanel::ShowAd() {
    // The press stays taken while the video runs, so neither passing nor closing can cut in.
    if (!TakeFirstPress()) return;
    ReportOffer(true);
    BattleServices::ShowAd(EAdsSourceType::PreMatchReward, ExConfig::mData().adPveStartLucky,
                           WhileOpen([this](bool watched) {
                               if (!watched) return FailVideo();
                               // Granted before EnterGame, which removes the panel and may still
                               // end at the offer of a life.
                               GrantReward();
                               EnterGame();
                           }));
}

// An unwatched video ends the offer: a tip replaces the panel, and the stage is not entered.
void pkUIStageRandomRewardPanel::FailVideo() {
    RemoveSelfUI();
    NewUIManager::Instance()->AddUI("pkUICommonTipPanel", UIMatchType::THeight, UiType::Top, [](UICommonTipPanel& tip) {
        tip.Init("Common_Title_Tips", "COMMON_TIPS_NORV", "Common_BTN_OK1", {}, false, {}, true);
    });
}

void pkUIStageRandomRewardPanel::GrantReward() const {
    if (!rewardData) return;
    if (IsEquipment(*rewardData)) return Player().TryEquipment(rewardData->item);
    const bool isCoins = rewardData->item == ItemId::kCoins;
    // Coins depend on the stage, so the view's class works them out from the same index it was
    // given. Other items pay the reward's own number, with any fraction dropped.
    const int amount =
        isCoins ? pkUIStageRewardView::CoinAmount(*rewardData, stageID) : static_cast<int>(rewardData->num);
    Profile().AddCurrency(rewardData->item, amount, true);
}

void pkUIStageRandomRewardPanel::PlayButtonClick() {
    if (!TakeFirstPress()) return;
    ReportOffer(false);
    EnterGame();
}

void pkUIStageRandomRewardPanel::EnterGame() {
    RemoveSelfUI();
    // Choosing again makes this stage current even if another was chosen while the panel stood
    // open. If it fails, the player stays where they were, with the panel gone.
    if (StageEntry::Choose(stageID)) StageEntry::Enter(EGameStateType::BattleResourceLoading);
}

void pkUIStageRandomRewardPanel::CloseButtonClick() {
    if (!TakeFirstPress()) return;
    Log::Info("随机界面关闭");
    // Reported as not taken, just like passing, but the stage does not start.
    ReportOffer(false);
    RemoveSelfUI();
}

}  // namespace wm
