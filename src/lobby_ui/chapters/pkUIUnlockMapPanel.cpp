/*
 * Fills the unlock pop-up with a chapter's logo and name, and closes it on either button,
 * recording the unlock on just one of them.
 */
#include "lobby_ui/chapters/pkUIUnlockMapPanel.h"

#include <fmt/format.h>

#include "config/tables/StageTables.h"
#include "engine/ui/Widgets.h"
#include "progress/stages/StageMapUnlockManager.h"

namespace wm {
namespace {

constexpr float kScaleSeconds = 0.5f;

}  // namespace

WINDMARK_COMPONENT(pkUIUnlockMapPanel);

void pkUIUnlockMapPanel::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields.Ref("Logo", mLogo).Ref("Name", mName);
    fields.Action("BtnClickUnLock", [this] { BtnClickUnLock(); }).Action("BtnClickLater", [this] { BtnClickLater(); });
}

void pkUIUnlockMapPanel::Init(int mapID, Action unlockAction) {
    mMapID = mapID;
    mUnlockAction = std::move(unlockAction);
    mLogo->SetSprite("MapLogo/" + MapStarsC::GetDataById(mapID).mapLogo);
    // Chapter 3 looks up the key MAP_NAME_3.
    mName->SetKey(fmt::format("MAP_NAME_{}", mapID));
    ScaleIn(kScaleSeconds, Ease::OutBack);
}

void pkUIUnlockMapPanel::BtnClickUnLock() {
    // The unlock is recorded only if ScaleOut returns true. It is done right after the closing
    // starts, so the chapter is already unlocked when mUnlockAction runs.
    if (ScaleOut(kScaleSeconds, mUnlockAction)) StageMapUnlockManager::SetUnLockStageMapByID(mMapID);
}

void pkUIUnlockMapPanel::BtnClickLater() {
    ScaleOut(kScaleSeconds);
}

}  // namespace wm
