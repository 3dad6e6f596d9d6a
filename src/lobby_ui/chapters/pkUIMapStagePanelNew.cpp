/*
 * Fills a chapter's map with its stage points and puts the player's face on the furthest unlocked
 * one. Init notes whether a stage was just won, then requests the points, which arrive through
 * callbacks into mCellDic. The last arrival places the face and opens a pending stage. After a win
 * that opened the next stage, the face walks there instead, once.
 */
#include "lobby_ui/chapters/pkUIMapStagePanelNew.h"

#include "engine/ui/Widgets.h"
#include "frame/GameDataCenter.h"
#include "frame/audio/AudioManager.h"
#include "frame/panels/NewUIManager.h"
#include "lobby_ui/chapters/pkUIPVEMapPointNew.h"
#include "progress/SaveManager.h"
#include "progress/stages/StageInforManager.h"
#include "progress/stages/StageMapUnlockManager.h"

namespace wm {
namespace {

constexpr float kWalkSeconds = 1.5f, kUnlockSeconds = 1;

/// A replay of the stage before the frontier looks the same by its numbers, but began with stars.
bool HasOpenedNextStage(const MapEntry& entry) {
    const GameDataCenter& state = *GameDataCenter::Instance();
    const int played = StageInforManager::GetIndexByStageID(entry.OrgIndex);
    // Playing index 4 with the frontier at 5, no stars at entry and 2 now counts as opened; with 1
    // star at entry it is a replay.
    return entry.enterState == MapEnterState::InTheGame &&
           StageInforManager::GetIndexByStageID(entry.TarIndex) == played + 1 && state.PVEEntryLevelStarCount <= 0 &&
           state.PVENowLevelStarCount > 0;
}

}  // namespace

WINDMARK_COMPONENT(pkUIMapStagePanelNew);

void pkUIMapStagePanelNew::Describe(Fields& fields) {
    fields.Ref("mMapPointContent", mMapPointContent).Ref("mPlayerFaceObj", mPlayerFaceObj);
    fields.Ref("mPlayerFace", mPlayerFace);
}

void pkUIMapStagePanelNew::Init(int mapID, MapEntry entry) {
    mMapID = mapID;
    // Asked first, since the points use up the result's stars.
    mJustWon = HasOpenedNextStage(entry) ? StageInforManager::GetIndexByStageID(entry.OrgIndex) : 0;
    // Must be empty before the points are requested, since its size tells when the last one has
    // arrived.
    mCellDic.clear();
    mPlayerFaceObj->SetActive(false);
    SetPlayerFaceSprite();
    Profile().ChangeTopShowPlayerFace.Subscribe(Opening(), [this] { SetPlayerFaceSprite(); });
    StageMapUnlockManager::AddListener(Opening(), [this] { SetFacePos(); });
    CreatPointItem();
}

void pkUIMapStagePanelNew::SetPlayerFaceSprite() {
    mPlayerFace->SetSprite(Profile().GetPlayerFace());
}

void pkUIMapStagePanelNew::CreatPointItem() {
    // The smaller number wins, so no point lacks either a place on the map or a stage.
    const int count = std::min(mMapPointContent->ChildCount(), MapStarsC::GetDataById(mMapID).mapStageNumber);
    for (int number = 1; number <= count; ++number) {
        // Captures number and count by value, because the callback may run after the loop has
        // ended.
        const auto add = [this, number, count](pkUIPVEMapPointNew& point) {
            point.Init(number, mMapID);
            mCellDic[number] = point;
            // Counts arrivals instead of testing for the last number, so the points may come in
            // any order.
            if (std::ssize(mCellDic) < count) return;
            SetFacePos();
            StageItemClick();
        };
        NewUIManager::Instance()->AddUI("pkUIPVEMapPointNew", mMapPointContent->Child(number - 1), &GetObject(),
                                        UiType::Cell, add);
    }
}

pkUIPVEMapPointNew& pkUIMapStagePanelNew::PointAt(int number) const {
    // Needs at least one point, and keys running from 1 without gaps. With 12 points, 13 gives the
    // twelfth and 0 the first.
    return *mCellDic.at(std::clamp(number, 1, static_cast<int>(mCellDic.size())));
}

Vec3 pkUIMapStagePanelNew::MarkerPlaceAt(int number) const {
    // The position is that of the place holding the point, not of the point within it.
    return PointAt(number).GetObject().Parent()->LocalPosition();
}

void pkUIMapStagePanelNew::SetFacePos() {
    if (mCellDic.empty() || !StageMapUnlockManager::GetUnLockStageMapByID(mMapID)) return;
    mPlayerFaceObj->SetActive(true);
    // Taken and cleared together, so a later unlock notice does not repeat the walk. Zero is never
    // a key and means no win; a win on the last point has no successor, so the face is simply
    // placed.
    const int won = std::exchange(mJustWon, 0);
    if (mCellDic.contains(won) && mCellDic.contains(won + 1)) return FaceMoveToPoint(won, won + 1);
    mPlayerFaceObj->SetLocalPosition(MarkerPlaceAt(StageInforManager::GetMaxUnlockStageID(mMapID)));
}

void pkUIMapStagePanelNew::FaceMoveToPoint(int from, int to) {
    mPlayerFaceObj->SetLocalPosition(MarkerPlaceAt(from));
    // The stage already counts as unlocked, so the point is made to look locked until the face
    // reaches it.
    PointAt(to).SetSpriteByCustom(PointState::Lock);
    // Runs for 2.5 seconds, 1.5 walking and 1 for the unlock effect. HoldWaiting in the first step
    // is paired with ReleaseWaiting in the last, so new steps belong between them.
    Sequence(*this)
        .AppendCall([this] { HoldWaiting(); })
        .Append(Tweens::MoveLocal(*mPlayerFaceObj, MarkerPlaceAt(to), kWalkSeconds).With(Ease::InOutSine))
        .AppendCall([this, to] {
            PointAt(to).SetUnlockEffect();
            PlayAudio(AudioEnum::pkaudio_seUnlockLevel);
        })
        .AppendInterval(kUnlockSeconds)
        .AppendCall([this, to] {
            PointAt(to).SetSpriteByCustom(PointState::now);
            PointAt(to).GoToNextStage();
            ReleaseWaiting();
        });
}

void pkUIMapStagePanelNew::StageItemClick() {
    const int frontier = StageInforManager::GetMaxUnlockStageID(mMapID);
    // The check for the key matters because PointAt clamps: without it, a frontier beyond the map
    // would press the last point.
    if (StageMapUnlockManager::GetOpenStageInfo() && mCellDic.contains(frontier)) PointAt(frontier).BtnClick();
}

}  // namespace wm
