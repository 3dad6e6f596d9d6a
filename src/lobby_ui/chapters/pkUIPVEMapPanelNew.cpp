/*
 * Turns a row of chapter buttons like a ring and shows the map of the one in the middle. Init asks
 * for one button per anchor, and the last to arrive calls SetItemState, which loads the first map.
 * From then on clicks and drags both end in Step, which rotates the list, places the buttons anew
 * and loads the new middle chapter. IsMove is set for the length of a turn and holds back further
 * steps.
 */
#include "lobby_ui/chapters/pkUIPVEMapPanelNew.h"

#include "engine/ui/Widgets.h"
#include "frame/GameDataCenter.h"
#include "frame/panels/EventTriggerListener.h"
#include "frame/panels/NewUIManager.h"
#include "lobby_ui/chapters/pkUIMapMenuCell.h"
#include "lobby_ui/chapters/pkUIMapStagePanelNew.h"
#include "lobby_ui/main/UIMainMenuPanelNew.h"
#include "progress/stages/StageMapUnlockManager.h"

namespace wm {
namespace {

constexpr float kStepSeconds = 0.5f;

float FingerX() {
    const auto touches = GetInput().Touches();
    return touches.empty() ? 0 : touches.front().position.x;
}

}  // namespace

WINDMARK_COMPONENT(pkUIPVEMapPanelNew);

void pkUIPVEMapPanelNew::Describe(Fields& fields) {
    fields.Ref("mBtnCellContent", mBtnCellContent).Ref("mMapContent", mMapContent).Ref("mShowPos", mShowPos);
    fields.Value("DragMoveDis", DragMoveDis);
    fields.Action("BtnClickLeft", [this] { BtnClickLeft(); })
        .Action("BtnClickRight", [this] { BtnClickRight(); })
        .Action("BtnClickBack", [this] { BtnClickBack(); });
}

void pkUIPVEMapPanelNew::Awake() {
    EventTriggerListener& listener = EventTriggerListener::Get(*mBtnCellContent);
    listener.onBeginDrag = [this](Object&) {
        mBeginDragX = FingerX();
        DragMove = 0;
    };
    listener.onDrag = [this](Object&) { CheckMove(); };
}

// Fires the next step once the finger is far enough from where the drag began. The first needs any
// movement at all, as DragMove is 0; with a DragMoveDis of 200 the second needs 200 pixels and the
// third 400.
void pkUIPVEMapPanelNew::CheckMove() {
    const float moved = FingerX() - mBeginDragX;
    if (moved == 0 || std::abs(moved) < DragMoveDis * static_cast<float>(DragMove)) return;
    ++DragMove;
    moved > 0 ? BtnClickLeft() : BtnClickRight();
}

void pkUIPVEMapPanelNew::Init(int chapter, MapEntry entry) {
    // AddCell compares the size of this list with the anchors, so it has to start empty.
    mBtnCells.clear();
    mNowShowMap = nullptr;
    IsMove = false;
    ChooseID = chapter;
    StageMapUnlockManager::SetOpenStageInfo(entry.enterState == MapEnterState::InTheFirstTime);
    for (std::size_t i = 0; i < mShowPos.size(); ++i) {
        NewUIManager::Instance()->AddUI("pkUIPVEMapBtnCell", *mBtnCellContent, &GetObject(), UiType::Cell,
                                        [this, entry](pkUIMapMenuCell& cell) { AddCell(cell, entry); });
    }
}

void pkUIPVEMapPanelNew::AddCell(pkUIMapMenuCell& cell, MapEntry entry) {
    cell.Init([this] { BtnClickLeft(); }, [this] { BtnClickRight(); });
    mBtnCells.emplace_back(cell);
    // The order of arrival gives the place, so it does not matter which request is answered first.
    Place(mBtnCells.size() - 1);
    if (mBtnCells.size() == mShowPos.size()) SetItemState(entry);
}

void pkUIPVEMapPanelNew::Place(std::size_t place) {
    // With five anchors the middle is 2, so places 0 to 4 show ChooseID - 2 to ChooseID + 2.
    // SetItemState finds its middle by the same formula, and the two must agree.
    const int middle = static_cast<int>(mShowPos.size() - 1) / 2;
    mBtnCells[place]->ReFlashData(ChooseID + static_cast<int>(place) - middle);
    Object& button = mBtnCells[place]->GetObject();
    button.SetLocalPosition(mShowPos[place]->LocalPosition());
    button.SetLocalScale(mShowPos[place]->LocalScale());
    button.SetSize(mShowPos[place]->Size());
}

void pkUIPVEMapPanelNew::Step(int direction) {
    // Until every anchor has its button, a turn would work on an incomplete row.
    if (IsMove || mBtnCells.size() < mShowPos.size()) return;
    IsMove = true;
    ChooseID += direction;
    // The button that leaves at one end comes in at the other.
    std::ranges::rotate(mBtnCells, direction > 0 ? mBtnCells.begin() + 1 : mBtnCells.end() - 1);
    const std::size_t newcomer = direction > 0 ? mBtnCells.size() - 1 : 0;

    Sequence turn(*this);
    for (std::size_t place = 0; place < mBtnCells.size(); ++place) {
        Object& button = mBtnCells[place]->GetObject();
        const Vec3 from = button.LocalPosition();
        // Place needs the new ChooseID and the rotated list. It sets the final pose at once, so
        // the old position is put back below for the tween, while scale and size change
        // immediately. The newcomer skips this and appears at its end instead of sweeping across
        // the row. Only x is tweened, so the anchors must share y and z.
        Place(place);
        if (place == newcomer) continue;
        button.SetLocalPosition(from);
        turn.Insert(0, Tweens::MoveLocalX(button, mShowPos[place]->LocalPosition().x, kStepSeconds));
    }
    turn.OnComplete([this] { IsMove = false; });
    // The entry given to Init serves the first map alone; a map reached by turning gets an empty
    // one.
    SetItemState({});
}

void pkUIPVEMapPanelNew::SetItemState(MapEntry entry) {
    const pkUIMapMenuCell* chosen = mBtnCells[(mBtnCells.size() - 1) / 2];
    for (pkUIMapMenuCell* cell : mBtnCells) cell->TweenAction(cell == chosen);
    // The button's own ID is used because ChooseID runs on past the last chapter.
    LoadMap(chosen->ID(), entry);
}

void pkUIPVEMapPanelNew::LoadMap(int chapter, MapEntry entry) {
    NewUIManager& panels = *NewUIManager::Instance();
    if (const auto shown = std::exchange(mNowShowMap, nullptr)) panels.RemoveUI(*shown);
    GameDataCenter::Instance()->PVEMapID = chapter;
    panels.AddUI(MapStarsC::GetDataById(chapter).stageMap, *mMapContent, &GetObject(), UiType::Cell,
                 [this, chapter, entry, request = ++mMapRequest](pkUIMapStagePanelNew& map) {
                     if (request != mMapRequest) return map.RemoveSelfUI();
                     mNowShowMap = map.GetObject();
                     map.Init(chapter, entry);
                 });
}

void pkUIPVEMapPanelNew::BtnClickBack() {
    if (!IsMove) UIMainMenuPanelNew::_Inst()->BtnClickRetrun();
}

}  // namespace wm
