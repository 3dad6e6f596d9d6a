/*
 * Draws one coin offer, either the free one with its countdown or a video one with its place in
 * the day's sequence. Init() sets the type, which also picks the table row, and ReloadView()
 * redraws from the profile, so it has to be called again whenever a claim or a reset changes the
 * stored date or index.
 */
#include "lobby_ui/rewards/UIRewardCellItem.h"

#include "config/language/StrUtil.h"
#include "engine/ui/Widgets.h"
#include "frame/util/TimeTool.h"
#include "progress/SaveManager.h"

namespace wm {

WINDMARK_COMPONENT(UIRewardCellItem);

TimeSpan UIRewardCellItem::FreeWait() {
    // The table holds hours, cut to whole minutes here: 1.5 gives 90 minutes and 0.33 gives 19.
    return TimeSpan::FromMinutes(std::trunc(RewardC::mRewards()[0].resetTimer * 60));
}

TimeSpan UIRewardCellItem::FreeWaitLeft() {
    // Zero or less means that the coins can be claimed. With a wait of 90 minutes, a claim at
    // 10:00 leaves 30 minutes at 11:00.
    return Profile().Reward_Free_LastDate.value_or(DateTime{}) + FreeWait() - Now();
}

std::string UIRewardCellItem::CoinsText(int amount) {
    return StrUtil::FormatText("REWARD_TEXT_COIN_AMOUNT", amount);
}

void UIRewardCellItem::Describe(Fields& fields) {
    fields.Ref("FreeView", FreeView).Ref("FreeTitleLabel", FreeTitleLabel).Ref("FreeTimeLabel", FreeTimeLabel);
    fields.Ref("FreeAnimateImage", FreeAnimateImage).Ref("FinishView", FinishView).Ref("MaskView", MaskView);
    fields.Ref("VideoView", VideoView).Ref("videoCoinLabel", videoCoinLabel).Ref("VideoCoins", mVideoCoins);
    fields.Ref("videoAnimateObject", videoAnimateObject);
}

void UIRewardCellItem::Init(heelRewardType rewardType) {
    type = rewardType;
    ReloadView();
}

void UIRewardCellItem::ReloadView() {
    // Stops the pending tick of ShowFree(), which would otherwise go on beside the one started
    // below.
    CancelInvoke();
    for (Object* view : {FreeView, FinishView, VideoView, MaskView}) view->SetActive(false);
    type == heelRewardType::Free ? ShowFree() : ShowVideo();
}

void UIRewardCellItem::ShowFree() {
    const TimeSpan left = FreeWaitLeft();
    const bool isReady = left <= TimeSpan{};
    SetClickable(isReady);
    FreeView->SetActive(true);
    FreeView->Require<Image>().SetSprite(isReady ? "Common/anniu_blue" : "Common/anniu_glay");
    FreeAnimateImage->SetActive(isReady);
    FreeTitleLabel->SetKey(isReady ? "Reward_BTN_Collect" : "Reward_TEXT_CollectIn");
    FreeTimeLabel->SetText(isReady ? CoinsText(Model().award) : TimeTool::GetTimeString(left.TotalSeconds()));
    // Repeats each second until the wait is over; the last pass turns the countdown into the
    // button and starts no further tick.
    if (!isReady) Invoke("freeTimeCount", 1, [this] { ShowFree(); });
}

void UIRewardCellItem::ShowVideo() {
    // With the stored index at 2, id 1 is finished, id 2 can be pressed and ids 3 and 4 lie under
    // the mask.
    const int next = Profile().Reward_AD_Index, id = Model().id;
    SetClickable(id == next);
    Require<Image>().SetSprite(id < next ? "Common/anniu_glay" : "Common/rvanniu_0");
    FinishView->SetActive(id < next);
    VideoView->SetActive(id >= next);
    videoAnimateObject->SetActive(id == next);
    MaskView->SetActive(id > next);
    videoCoinLabel->SetText(CoinsText(Model().award));
    mVideoCoins->SetSprite(fmt::format("Shop/Gold_coin{}", id + 1));
}

void UIRewardCellItem::SetClickable(bool clickable) {
    // The enabled flag is what the reward centre checks on a press, so it has to change together
    // with the button.
    SetEnabled(clickable);
    Require<Button>().SetInteractable(clickable);
}

}  // namespace wm
