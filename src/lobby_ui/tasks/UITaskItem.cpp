/*
 * Shows one daily task as a row and acts on its button: an unfinished task leads to the place
 * where it can be done, a completed one pays its reward. SetData stores a pointer to the task, and
 * the later steps read and change the task through it. A claim marks the task, adds the currency,
 * then opens a reward popup with its own copy of the task. That popup only plays the coins'
 * flight, since the currency has been added by then.
 */
#include "lobby_ui/tasks/UITaskItem.h"

#include "config/language/StrUtil.h"
#include "config/tables/ExConfig.h"
#include "config/tables/ItemId.h"
#include "engine/ui/Widgets.h"
#include "frame/GameDataCenter.h"
#include "frame/panels/NewUIManager.h"
#include "lobby_ui/home/ModelChooseManager.h"
#include "lobby_ui/main/UIMainMenuPanelNew.h"
#include "lobby_ui/rewards/Items.h"
#include "lobby_ui/rewards/UIRewardCenterPanel.h"
#include "platform/analytics/AnalyticsTrackManager.h"
#include "progress/SaveManager.h"
#include "progress/daily/TasksManager.h"

namespace wm {
namespace {

std::string_view RewardIcon(int itemId) {
    switch (itemId) {
        case ItemId::kCoins: return "Shop/Gold_coin3";
        case ItemId::kDiamonds: return "Shop/Diamonds2";
        case ItemId::kLives: return "Shop/power_2";
        default: return "";
    }
}

/// Opens a mode's page, unless the player is looking at it.
void GoToMode(MainMenuType mode, const Action& open) {
    using enum MainMenuType;
    // The mode entered last stays `NowMainMode` while the player moves on to these pages.
    const MainMenuType page = UIMainMenuPanelNew::Instance()->NowType();
    const bool hasMovedOn = page == ShopFirst || page == ShopSecond || page == Equipment;
    // If round matches were entered last and the player now stands on the equipment page, a round
    // task opens its mode again. On the round page itself nothing happens.
    if (hasMovedOn || GameDataCenter::Instance()->NowMainMode != mode) open();
}

void GoTo(TaskKind kind) {
    using namespace ModelChooseManager;
    // There is no default case, so a number outside the enum would do nothing here; ClickGo
    // filters those out beforehand.
    switch (kind) {
        case TaskKind::SignIn: return BtnClickRewardCenter(true, UIRewardCenterPanel::kThirtyDayTab, {});
        case TaskKind::Stage: return GoToMode(MainMenuType::PVEArenaGame, BtnClickPVEArena);
        case TaskKind::RoundMatch: return GoToMode(MainMenuType::PVPRound, BtnClickPVPRound);
        case TaskKind::RushMatch: return GoToMode(MainMenuType::PVPLimit, BtnClickPVPTimeLimit);
        case TaskKind::WheelSpin: return BtnClickLuckyWheel();
        case TaskKind::RewardCenter: return BtnClickRewardCenter(true, UIRewardCenterPanel::kCoinsTab, {});
    }
}

}  // namespace

WINDMARK_COMPONENT(UITaskItem);
WINDMARK_COMPONENT(pkUITasksRewardBGPanel);

void UITaskItem::Describe(Fields& fields) {
    fields.Ref("mBGImg", mBGImg).Ref("mNoLockItemBG", mNoLockItemBG).Ref("mLockText", mLockText).Ref("mInfo", mInfo);
    fields.Ref("mSchedule", mSchedule).Ref("mSlider", mSlider).Ref("mCurrentSchedule", mCurrentSchedule);
    fields.Value("DoneColor", mDoneColor).Value("RunningColor", mRunningColor);
    fields.Ref("mReward", mReward).Ref("mRewardCount", mRewardCount);
    fields.Ref("mClickButton", mClickButton).Ref("mImg", mImg).Ref("mCurrentType", mCurrentType);
    fields.Action("ClickButton", [this] { ClickButton(); });
}

void UITaskItem::SetData(DailyTasksData& task) {
    // The row keeps the address, not a copy, so that a claim changes the task itself. The task
    // must outlive the row's use of it.
    mCurrentdata = &task;
    const bool isLocked = task.state == TaskState::DotUse;
    Highlight(task.state == TaskState::Completed);
    mLockText->SetActive(isLocked);
    mNoLockItemBG->SetActive(!isLocked);
    // A locked task stops here, because the button's tables below have no entry for its state.
    if (isLocked) return ShowLock();
    ShowProgress();
    ShowButton();
}

void UITaskItem::Highlight(bool on) {
    mBGImg->SetSprite(on ? "DailyTasks/task_di2" : "DailyTasks/task_di1");
}

void UITaskItem::ShowLock() {
    const ExConfigData& config = ExConfig::mData();
    // The round match has its own unlock level; any other locked kind shows the rush level.
    const bool isRound = TaskKind{mCurrentdata->taskRequireType} == TaskKind::RoundMatch;
    mLockText->SetText(StrUtil::FormatText("UI_UNLOCK_LEVELINFO", isRound ? config.unlockRound : config.unlockRush));
}

void UITaskItem::ShowProgress() {
    const DailyTasksData& task = *mCurrentdata;
    mInfo->SetKey(task.txtInfo);
    mCurrentSchedule->SetText(fmt::format("{}/{}", task.currentCount, task.taskRequireNumber));
    mSchedule->SetRange(0, static_cast<float>(task.taskRequireNumber));
    mSchedule->SetValue(static_cast<float>(task.currentCount));
    // Completed and already claimed tasks share the done colour.
    mSlider->SetColor(task.state == TaskState::Undone ? mRunningColor : mDoneColor);
    Items::ShowIcon(*mReward, RewardIcon(task.rewardType));
    mRewardCount->SetText(fmt::format("×{}", task.rewardNumber));
}

void UITaskItem::ShowButton() {
    // By TaskState.
    constexpr std::array kFaces{"Common/anniu_blue", "Common/anniu_green", "Common/anniu_glay"};
    // The order must follow the enum: Completed, Undone, Submit. Both tables are indexed by the
    // state's number, and a value outside them makes at() throw.
    constexpr std::array kCaptions{"TASK_BUTTON_RECEIVE", "TASK_BUTTON_GO", "TASK_BUTTON_RECEIVED"};
    const auto state = static_cast<std::size_t>(mCurrentdata->state);
    mImg->SetSprite(kFaces.at(state));
    mCurrentType->SetKey(kCaptions.at(state));
    mClickButton->SetInteractable(mCurrentdata->state != TaskState::Submit);
}

void UITaskItem::ClickButton() {
    if (mCurrentdata->state == TaskState::Undone) return ClickGo();
    if (mCurrentdata->state == TaskState::Completed) ClickCompleted();
}

void UITaskItem::ClickCompleted() {
    DailyTasksData& task = *mCurrentdata;
    // Opened before the first change and alive until the method ends, so the new state and the
    // currency fall within one transaction.
    const Prefs::Transaction claimed(GetPrefs());
    // Marking the task before paying means that another tap finds it in Submit, for which
    // ClickButton does nothing.
    task.state = TaskState::Submit;
    Profile().AddCurrency(task.rewardType, task.rewardNumber, true);
    AnalyticsTrackManager::Instance()->TrackTask(EAnalyticsEvent::daily_task, task.id);
    // The popup arrives later, so it gets a copy of the task that doesn't depend on this row or on
    // the list.
    NewUIManager::Instance()->AddUI("pkUITasksRewardBGPanel", UIMatchType::THeight, UiType::Top,
                                    [task](pkUITasksRewardBGPanel& popup) { popup.Init(task); });
    TasksManager::Instance().GetTasks(task);
    TasksManager::Instance().upDateTasksList();
}

void UITaskItem::ClickGo() {
    const TaskKind kind{mCurrentdata->taskRequireType};
    // The kind is cast from a plain number, so it is checked against the first and last kinds. An
    // unknown one returns before the callback runs.
    if (kind < TaskKind::SignIn || kind > TaskKind::RewardCenter) return;
    // The callback runs before the new page opens. The kind was read beforehand because the
    // callback may close the list, and this row with it.
    RunOnce(CallBaceClickGo);
    GoTo(kind);
}

void pkUITasksRewardBGPanel::Describe(Fields& fields) {
    fields.Ref("ImgReward", ImgReward).Ref("TexRewardNum", TexRewardNum).Action("Fly", [this] { Fly(); });
}

void pkUITasksRewardBGPanel::Init(const DailyTasksData& task) {
    reward = task;
    Items::ShowIcon(*ImgReward, RewardIcon(task.rewardType));
    TexRewardNum->SetNumber(task.rewardNumber);
}

void pkUITasksRewardBGPanel::Fly() {
    // Later presses are dropped, so the coins fly once.
    if (!TakeFirstPress()) return;
    const auto currency = Items::CurrencyOf(reward.rewardType);
    // A reward that isn't a currency has nothing to fly, so the popup closes at once.
    if (!currency) return RemoveSelfUI();
    // The coins start at the reward's icon, and the popup stays open until the flight calls back
    // to close it.
    UICoinFlyImgTop::Show(UIMatchType::THeight, false, *currency, reward.rewardNumber,
                          ImgReward->GetObject().Position(), 1, WhileOpen([this] { RemoveSelfUI(); }));
}

}  // namespace wm
