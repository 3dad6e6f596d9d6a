/*
 * Draws one stage of a chapter's map and opens it on a click. Init derives the state from the
 * frontier, SetSpriteByCustom adjusts it to whether the chapter is unlocked, and SetShowIcon does
 * the drawing. The point of the stage just played also shows its new stars and coins, from figures
 * kept in GameDataCenter. A click either opens the stage or shows the unlock pop-up, whose action
 * redraws the point and clicks it again.
 */
#include "lobby_ui/chapters/pkUIPVEMapPointNew.h"

#include "battle_ui/stage/StageEntry.h"
#include "engine/ui/Widgets.h"
#include "frame/GameDataCenter.h"
#include "frame/panels/NewUIManager.h"
#include "frame/pool/PoolManager.h"
#include "lobby_ui/chapters/pkUIUnlockMapPanel.h"
#include "progress/stages/StageInforManager.h"
#include "progress/stages/StageMapUnlockManager.h"
#include "widgets/currency/UICoinFlyImgTop.h"

namespace wm {
namespace {

constexpr float kStarGapSeconds = 0.2f, kCoinDelay = 0.2f;
constexpr int kFlyingCoins = 6;

}  // namespace

WINDMARK_COMPONENT(pkUIPVEMapPointNew);

void pkUIPVEMapPointNew::Describe(Fields& fields) {
    fields.Ref("Txt_ShowID", Txt_ShowID).Ref("StarArr", StarArr).Ref("Img_ShowState", Img_ShowState);
    fields.Ref("Img_ShowLock", Img_ShowLock).Ref("Halo", mHalo).Ref("Effects", mEffects);
    fields.Action("BtnClick", [this] { BtnClick(); });
}

void pkUIPVEMapPointNew::Init(int number, int mapID) {
    mMapID = mapID;
    mStageID = StageInforManager::GetStageIDByIndex(number, mapID);
    const int frontier = StageInforManager::GetMaxUnlockStageID(mapID);
    // With a frontier of 5, point 4 is open, point 5 is now and point 6 is Lock. The frontier is
    // compared with the point's number, not with mStageID.
    mNowState = number > frontier ? PointState::Lock : number == frontier ? PointState::now : PointState::open;
    Txt_ShowID->SetNumber(number);
    SetSpriteByCustom(mNowState);
    if (!WasJustPlayed()) return;
    SetStarsEffect();
    CheckCoinFly();
}

void pkUIPVEMapPointNew::Removed() {
    RemoveEffects();
}

// An unlocked chapter is drawn as given. One that can be unlocked is too, except that its frontier
// becomes a gate. In any other chapter all points look locked. Only the picture changes: mNowState
// stays as it was, so GoToNextStage has to check the chapter again.
void pkUIPVEMapPointNew::SetSpriteByCustom(PointState state) {
    if (StageMapUnlockManager::GetUnLockStageMapByID(mMapID)) return SetShowIcon(state, false);
    const bool canUnlock = StageMapUnlockManager::CheckCanUnlockMapByID(mMapID);
    SetShowIcon(canUnlock ? state : PointState::Lock, canUnlock);
}

// A gate is the frontier point of a chapter that can be unlocked. It shares the picture of a
// finished stage, but hides its number and plays the lock effect, and it keeps the halo.
void pkUIPVEMapPointNew::SetShowIcon(PointState state, bool willUnlock) {
    const bool isLocked = state == PointState::Lock, isGate = state == PointState::now && willUnlock;
    const bool isCurrent = state == PointState::now && !willUnlock;
    Img_ShowState->SetSprite(isLocked    ? "Challenge/map_weijiesuo"
                             : isCurrent ? "Challenge/map_dangqian"
                                         : "Challenge/map_wancheng");
    Img_ShowLock->SetActive(isLocked);
    Txt_ShowID->SetActive(!isLocked && !isGate);
    mHalo->SetActive(state == PointState::now);
    SetStarActive(state == PointState::open);
    if (isGate) PlayEffect("pkEffect_suo_01");
}

void pkUIPVEMapPointNew::SetStarActive(bool show) {
    // With two stars, the first two images get xx1 and the third xx2.
    const int stars = StageInforManager::GetStageStar(mStageID);
    for (int i = 0; i < std::ssize(StarArr); ++i) {
        StarArr[i]->SetActive(show);
        StarArr[i]->SetSprite(i < stars ? "Challenge/xx1" : "Challenge/xx2");
    }
}

bool pkUIPVEMapPointNew::WasJustPlayed() const {
    const GameDataCenter& state = *GameDataCenter::Instance();
    return state.EntryMapFromBattle && state.CurStageIndex == mStageID && mNowState != PointState::Lock;
}

void pkUIPVEMapPointNew::SetStarsEffect() {
    GameDataCenter& state = *GameDataCenter::Instance();
    const int first = std::max(state.PVEEntryLevelStarCount, 0);
    const int last = std::min(state.PVENowLevelStarCount, static_cast<int>(StarArr.size()));
    for (int i = first; i < last; ++i) {
        Invoke("LoadStar", kStarGapSeconds * static_cast<float>(i - first),
               [this, i] { PlayEffect("pkUIEffect_map_xingxing_gold", StarArr[i]->GetObject().LocalPosition()); });
    }
    // Raised at once, so that building the map again does not replay the same stars.
    state.PVEEntryLevelStarCount = std::max(state.PVEEntryLevelStarCount, state.PVENowLevelStarCount);
}

void pkUIPVEMapPointNew::CheckCoinFly() {
    if (mNowState != PointState::open || GameDataCenter::Instance()->PVERewardCount == 0) return;
    Invoke("CreatCoinFly", kCoinDelay, [this] {
        // The reward is set to 0 only as the coins start to fly, and the exchange keeps it from
        // being shown twice.
        UICoinFlyImgTop::Show(UIMatchType::Height, true, UICoinFlyImgTop::ShowType::Coin,
                              std::exchange(GameDataCenter::Instance()->PVERewardCount, 0), GetObject().Position(),
                              kFlyingCoins);
    });
}

void pkUIPVEMapPointNew::SetUnlockEffect() {
    PlayEffect("pkEffect_JD_icon");
}

void pkUIPVEMapPointNew::PlayEffect(std::string_view name, Vec3 position) {
    PoolManager::Instance()->GetPrefab(name, mEffects, PrefabType::Effect,
                                       [opening = Handle(Opening()), position](Object& effect) {
                                           // The effect may arrive after the point has closed, and
                                           // then it goes straight back to the pool.
                                           if (!opening) return PoolManager::Instance()->RetrunPrefab(&effect);
                                           effect.SetLocalPosition(position);
                                       });
}

/// A burst goes back by itself when it has played, so only what is still here is ours to return.
void pkUIPVEMapPointNew::RemoveEffects() {
    // Copied first, so that returning the effects cannot disturb the child list while it is
    // walked.
    std::vector<Handle<Object>> effects(mEffects->Children().begin(), mEffects->Children().end());
    PoolManager::Instance()->RetrunPrefabs(effects);
}

void pkUIPVEMapPointNew::BtnClick() {
    if (mNowState != PointState::Lock) GoToNextStage();
}

void pkUIPVEMapPointNew::GoToNextStage() {
    if (StageMapUnlockManager::GetUnLockStageMapByID(mMapID)) {
        StageEntry::Open(mStageID);
        return StageMapUnlockManager::SetPlayerLastPlayMapID(mMapID);
    }
    // A point can be now or open while its chapter is still locked, so a click may get this far
    // and do nothing.
    if (!StageMapUnlockManager::CheckCanUnlockMapByID(mMapID)) return;

    // Takes away the gate's effect and redraws the point as part of an unlocked chapter. BtnClick
    // then finds the chapter unlocked and goes on to StageEntry::Open instead of offering the
    // pop-up again.
    const Action enter = WhileOpen([this] {
        RemoveEffects();
        SetSpriteByCustom(mNowState);
        BtnClick();
    });
    // Captures the chapter and the action but not the point, which the pop-up's arrival therefore
    // does not need.
    NewUIManager::Instance()->AddUI("pkUIUnLockMapPanel", UIMatchType::Height, UiType::Top,
                                    [mapID = mMapID, enter](pkUIUnlockMapPanel& popup) { popup.Init(mapID, enter); });
}

}  // namespace wm
