/*
 * Shows one chapter in the carousel, with its stars earned if unlocked and its price in stars if
 * not. ReFlashData picks the chapter and draws it through LoadData, which the unlock listener runs
 * again so that an open cell follows a change. TweenAction marks the cell as chosen or not, and
 * BtnClick turns a tap into a move of the carousel.
 */
#include "lobby_ui/chapters/pkUIMapMenuCell.h"

#include <fmt/format.h>

#include "config/tables/StageTables.h"
#include "engine/ui/Widgets.h"
#include "progress/stages/StageInforManager.h"
#include "progress/stages/StageMapUnlockManager.h"

namespace wm {
namespace {

constexpr float kChosenScale = 1.1f, kScaleSeconds = 0.5f;
constexpr int kStarsPerStage = 3;

std::string StarsEarned(const MapStarsData& chapter) {
    return fmt::format("{}/{}", StageInforManager::GetPlayerStarCountByMapID(chapter.id),
                       chapter.mapStageNumber * kStarsPerStage);
}

std::string StarsNeeded(const MapStarsData& chapter) {
    const int owned = StageInforManager::GetPlayerStarCountTotul();
    const int price = StageMapUnlockManager::CheckCostStar(chapter.id);
    // Below the price only the owned figure is coloured; from the exact price upwards the whole
    // pair is.
    return owned < price ? fmt::format("<color=#C53421>{}</color>/{}", owned, price)
                         : fmt::format("<color=#F7CB31>{}/{}</color>", owned, price);
}

}  // namespace

WINDMARK_COMPONENT(pkUIMapMenuCell);

void pkUIMapMenuCell::Describe(Fields& fields) {
    fields.Ref("Txt_ShowStarCount", Txt_ShowStarCount).Ref("mTweener", mTweener).Ref("mChooseKuang", mChooseKuang);
    fields.Ref("mLockMask", mLockMask).Ref("mShowLogo", mShowLogo).Ref("mName", mName);
    fields.Action("BtnClick", [this] { BtnClick(); });
}

void pkUIMapMenuCell::Init(Action moveToLeft, Action moveToRight) {
    BtnClickMoveToLeft = std::move(moveToLeft);
    BtnClickMoveToRight = std::move(moveToRight);
    StageMapUnlockManager::AddListener(Opening(), [this] { LoadData(); });
}

void pkUIMapMenuCell::Removed() {
    // Stopped first, or a running tween would go on scaling after the reset. The cell must be at
    // rest when it is used again.
    Tweens::Kill(*mTweener);
    mTweener->SetLocalScale(1);
    mChooseKuang->SetActive(false);
}

int pkUIMapMenuCell::CheckID(int number) {
    const int count = std::max(MapStarsC::GetMapsCount(), 1);
    // The remainder of a negative number is negative in C++, hence the added count. With 10
    // chapters, 0 gives 10, 11 gives 1 and -1 gives 9. The minimum of 1 above prevents a division
    // by zero.
    return ((number - 1) % count + count) % count + 1;
}

void pkUIMapMenuCell::ReFlashData(int number) {
    mID = CheckID(number);
    LoadData();
}

void pkUIMapMenuCell::LoadData() {
    const MapStarsData& chapter = MapStarsC::GetDataById(mID);
    const bool unlocked = StageMapUnlockManager::GetUnLockStageMapByID(mID);
    Txt_ShowStarCount->SetText(unlocked ? StarsEarned(chapter) : StarsNeeded(chapter));
    mLockMask->SetActive(!unlocked);
    mShowLogo->SetSprite("MapLogo/" + chapter.mapLogo);
    mShowLogo->SetNativeSize();
    mName->SetKey(fmt::format("MAP_NAME_{}", mID));
}

void pkUIMapMenuCell::TweenAction(bool chosen) {
    Tweens::Kill(*mTweener);
    // The frame vanishes at once but appears only when the cell has finished growing.
    if (!chosen) mChooseKuang->SetActive(false);
    Tweens::Scale(*mTweener, chosen ? kChosenScale : 1, kScaleSeconds).OnComplete([this, chosen] {
        mChooseKuang->SetActive(chosen);
    });
}

void pkUIMapMenuCell::BtnClick() {
    // Read once, so a move started by the first action cannot set off the second. A cell at
    // exactly 0 does nothing.
    const float x = GetObject().AnchoredPosition().x;
    if (x > 0) BtnClickMoveToRight();
    if (x < 0) BtnClickMoveToLeft();
}

}  // namespace wm
