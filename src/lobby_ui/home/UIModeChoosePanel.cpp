/*
 * Runs the home page: it refreshes locks, goals and red dots on opening, pops the entries in, and
 * slides them away or back with the arrow. Init drives all of this and subscribes the refreshes
 * for language and wheel changes, while most taps go on to ModelChooseManager. HideMenu relies on
 * the places that Awake recorded before anything moved. Init and Removed together keep
 * HomePageManager's flag true just while the page is up.
 */
#include "lobby_ui/home/UIModeChoosePanel.h"

#include <fmt/format.h>

#include "battle/home/HomePageManager.h"
#include "engine/render/Material.h"
#include "engine/ui/Widgets.h"
#include "frame/GameDataCenter.h"
#include "frame/panels/NewUIManager.h"
#include "lobby_ui/home/ModeCard.h"
#include "lobby_ui/home/ModelChooseManager.h"
#include "progress/SaveManager.h"
#include "progress/daily/ForcedPopupManager.h"
#include "progress/daily/SignInManager.h"
#include "progress/modes/ModelUnlockManager.h"
#include "progress/modes/PlayerGuideManager.h"
#include "progress/stages/StageInforManager.h"
#include "progress/stages/StageMapUnlockManager.h"
#include "widgets/buttons/ButtonMotions.h"

namespace wm {
namespace {

constexpr float kSlideOutSeconds = 0.35f, kSlideMargin = 30, kArrowRestSeconds = 0.5f, kHopDelay = 0.3f;
constexpr Vec3 kArrowTurned{0, 180, 0};
constexpr int kStarsPerStage = 3;

// Sets the bar and its text from the same numbers: 12 of 30 gives a range of 0 to 30 and the text
// "12/30". The bar needs a label among its children.
void ShowGoal(Slider& bar, int reached, int goal) {
    bar.SetRange(0, static_cast<float>(goal));
    bar.SetValue(static_cast<float>(reached));
    bar.GetObject().GetInChildren<Label>()->SetText(fmt::format("{}/{}", reached, goal));
}

/// The price of the next chapter, or with none left, all the stars that there are.
int StarGoal() {
    // Goes through the chapters in table order. Open chapters of 10 and 15 stages add up to 30 +
    // 45 = 75 stars; if a locked one follows, its price is returned and the sum is dropped.
    int all = 0;
    for (const MapStarsData& chapter : MapStarsC::mMaps()) {
        if (!StageMapUnlockManager::GetUnLockStageMapByID(chapter.id)) {
            return StageMapUnlockManager::CheckCostStar(chapter.id);
        }
        all += chapter.mapStageNumber * kStarsPerStage;
    }
    return all;
}

bool IsNew(UnLockType mode) {
    return Player().PlayerModelPanelRedDotSaveData.CheckPlayCount(mode) && !ModelUnlockManager::CheckValueIsZero(mode);
}

void GuideTo(Object& entry) {
    // A daily pop-up would cover the entry. The overlay lets them through again as it closes.
    ForcedPopupManager::TempClose() = true;
    PlayerGuideManager::CreatGuidePanel(UnLockType::None, GuideType::Rect, UIMatchType::Height, entry);
    PlayerGuideManager::GuideNext();
}

}  // namespace

WINDMARK_COMPONENT(UIModeChoosePanel);

void UIModeChoosePanel::Describe(Fields& fields) {
    fields.Ref("ModeObjects", ModeObjects).Ref("Cards", mCards).Ref("Obj_PVPLimitTiao", Obj_PVPLimitTiao);
    fields.Ref("menuArrowButton", menuArrowButton).Ref("menuArrowImage", menuArrowImage);
    fields.Ref("New_PVPRedDot", New_PVPRedDot).Ref("New_Adventure", New_Adventure);
    fields.Ref("RedDot_Reward", RedDot_Reward).Ref("Red_DotLuckWheel", Red_DotLuckWheel);
    fields.Ref("ArenaGoal", mArenaGoal).Ref("AdventureGoal", mAdventureGoal);
    fields.Value("AniCurve", AniCurve).Value("duration", duration);

    using namespace ModelChooseManager;
    // The reward centre runs its callback later, when this page may have closed, hence the
    // WhileOpen around it.
    fields.Action("BtnClickPVPTimeLimit", BtnClickPVPTimeLimit)
        .Action("BtnClickPVPRound", BtnClickPVPRound)
        .Action("BtnClickPVEArena", BtnClickPVEArena)
        .Action("BtnClickAdventure", BtnClickAdventure)
        .Action("BtnClickSignInCenter", BtnClickSignInCenter)
        .Action("BtnClickLuckyWheel", BtnClickLuckyWheel)
        .Action("BtnClickRewardCenter",
                [this] { BtnClickRewardCenter(true, 0, WhileOpen([this] { SetRewardRedDot(); })); })
        .Action("BtnClickGiftCenter", [this] { BtnClickGiftCenter(); })
        .Action("MenuArrowButtonClick", [this] { MenuArrowButtonClick(); });
}

void UIModeChoosePanel::Awake() {
    // Kept in the order of ModeObjects, since HideMenu uses one index for both.
    for (const Object* object : ModeObjects) mRestX.push_back(object->AnchoredPosition().x);
}

void UIModeChoosePanel::Init() {
    GameDataCenter::Instance()->NowMainMode = MainMenuType::Mode;
    GameDataCenter::Instance()->EntryMapFromBattle = false;
    HomePageManager::isActive() = true;
    SaveManager& profile = Profile();
    profile.ReFlashLanguages.Subscribe(Opening(), [this] { InitText(); });
    profile.FreeWheelSuccessAction.Subscribe(Opening(), [this] { CheckLuckWheelRedDot(); });
    // An empty date means that the wheel has not been set up for this player yet.
    if (profile.GetWheelOpenDate() == DateTime{}) profile.SetWheelRewardInTheFirstTime();

    InitText();
    ShowGoals();
    SetRedModeDotState();
    SetEventRedDotState();
    ClassicSetLock();
    PopIn();
    menuArrowButton->SetInteractable(true);
    // The menu may still be put away from before. The click handler flips the flag and slides the
    // entries home; it comes after the arrow is enabled, because it disables the arrow again for
    // its rest.
    if (isMenuHide) MenuArrowButtonClick();
    // Comes after ClassicSetLock, which may have held the pop-ups back for a guide.
    ForcedPopupManager::ForcedPopup();
}

void UIModeChoosePanel::Removed() {
    HomePageManager::isActive() = false;
}

void UIModeChoosePanel::InitText() {
    for (ModeCard* card : mCards) card->InitText();
}

void UIModeChoosePanel::ClassicSetLock() {
    for (ModeCard* card : mCards) {
        // Asked before SetLock, which records the unlock, so that it would no longer count as due.
        if (card->Mode() == UnLockType::Adventure && card->IsUnlockDue()) GuideTo(card->GetObject());
        card->SetLock();
    }
    Obj_PVPLimitTiao->GetMaterial()->SetKeyword("_Gray", !ModelUnlockManager::GetCanModelUnlock(UnLockType::Round));
}

void UIModeChoosePanel::ShowGoals() {
    const int chapter = StageMapUnlockManager::GetPlayerLastPlayMapID();
    // The highest open stage does not count as done: with stage 8 open in a chapter of 20, the bar
    // shows 7/20.
    ShowGoal(*mArenaGoal, StageInforManager::GetMaxUnlockStageID(chapter) - 1,
             MapStarsC::GetDataById(chapter).mapStageNumber);
    ShowGoal(*mAdventureGoal, StageInforManager::GetPlayerStarCountTotul(), StarGoal());
}

void UIModeChoosePanel::SetRedModeDotState() {
    New_Adventure->SetActive(IsNew(UnLockType::Adventure));
    // One dot stands for the versus modes, and it follows rush alone.
    New_PVPRedDot->SetActive(IsNew(UnLockType::Rush));
}

void UIModeChoosePanel::SetEventRedDotState() {
    SetRewardRedDot();
    CheckLuckWheelRedDot();
}

void UIModeChoosePanel::SetRewardRedDot() {
    RedDot_Reward->SetActive(RewardCenterManager::haveReward());
}

void UIModeChoosePanel::CheckLuckWheelRedDot() {
    // The dot stays hidden for the seconds that CheckShowRedDot returns, and only then is the free
    // wheel asked for. Cancelling first drops an older wait, so a second refresh does not leave
    // two of them running.
    Red_DotLuckWheel->SetActive(false);
    CancelInvoke("SetLuckWheelRedDot");
    Invoke("SetLuckWheelRedDot", static_cast<float>(LuckWheelPopupManager::CheckShowRedDot()),
           [this] { Red_DotLuckWheel->SetActive(Profile().GetHaveFreeWheel()); });
}

void UIModeChoosePanel::PopIn() {
    for (Object* object : ModeObjects) object->Require<ScaleAnimation>().StartAnimation();
    // The hop starts 0.3 seconds after the entries begin to scale in.
    Invoke("SharkStart", kHopDelay, [this] { SharkStart(); });
}

void UIModeChoosePanel::SharkStart() {
    for (UITweenSimpleShark* hop : GetObject().GetAllInChildren<UITweenSimpleShark>()) hop->StartTweenAction();
}

void UIModeChoosePanel::MenuArrowButtonClick() {
    menuArrowButton->SetInteractable(false);
    // The rest of 0.5 seconds outlasts the slide out of 0.35, so a menu on its way out has arrived
    // before the arrow can be pressed again.
    Invoke("EnableMenuButton", kArrowRestSeconds, [this] { menuArrowButton->SetInteractable(true); });
    HideMenu(isMenuHide = !isMenuHide);
}

/// Every slide aims at a fixed place, so one that was cut short leaves no trace.
void UIModeChoosePanel::HideMenu(bool hide) {
    const float seconds = hide ? kSlideOutSeconds : duration;
    Tweens::Kill(*this);
    Sequence slide(*this);
    slide.Append(Tweens::RotateLocal(*menuArrowImage, hide ? kArrowTurned : Vec3{}, seconds));
    for (std::size_t i = 0; i < ModeObjects.size(); ++i) {
        Object& object = *ModeObjects[i];
        // Hidden, an entry moves right by its own width and the margin: resting at 100 and 200
        // wide, it goes to 100 + 200 + 30 = 330. Showing brings it back to 100, and only this way
        // uses the curve.
        Tween move = Tweens::MoveAnchoredX(object, mRestX[i] + (hide ? object.Size().x + kSlideMargin : 0), seconds);
        slide.Join(hide ? move : move.With(AniCurve));
    }
}

void UIModeChoosePanel::CreatCutscenesPanel(Action action) {
    ModelChooseManager::CreatCutscenesPanel(std::move(action));
}

void UIModeChoosePanel::BtnClickGiftCenter() {
    // Added on top without removing the current full page, unlike the play pages.
    NewUIManager::Instance()->AddUI("pkVIPShopPanel", UIMatchType::THeight, UiType::Top);
}

}  // namespace wm
