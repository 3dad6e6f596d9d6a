/*
 * Runs the equipment page, where a tab picks the type and a second switch picks all pieces or
 * owned ones. Init selects the tab, starts the 3D view and the info panel, and asks for the scroll
 * view, which arrives through a callback. Until then ShowOwnedOnly only records the choice;
 * afterwards each change of tab or switch rebuilds the list through ScrollInit. The info panel is
 * given the same scroll view to work with.
 */
#include "lobby_ui/equipment/UIEquipmentPanelNew.h"

#include <fmt/format.h>

#include "engine/ui/Widgets.h"
#include "frame/audio/AudioManager.h"
#include "frame/panels/NewUIManager.h"
#include "lobby_ui/equipment/RawImageFor3DBow.h"
#include "lobby_ui/equipment/pkUIEquipmentInfoShow.h"
#include "lobby_ui/equipment/pkUIEquipmentItem.h"
#include "progress/SaveManager.h"
#include "widgets/scroll/BetterScrollView.h"

namespace wm {
namespace {

constexpr int kCellsInView = 5, kBlankCells = 2;
constexpr Vec3 kListPosition{0, 66, 0};
constexpr AudioEnum kTabSounds[] = {AudioEnum::pkaudio_uiEquipBow, AudioEnum::pkaudio_uiEquipArrow,
                                    AudioEnum::pkaudio_uiEquipCross};

PlayerEquipmentRedDotSaveData& RedDots() {
    return Player().PlayerEquipmentRedDotSaveData_;
}

// The type with value 1 has tab 0. ChangeShowState swaps None for Bow before it calls this.
std::size_t TabOf(EquipmentType type) {
    return static_cast<std::size_t>(type) - 1;
}

// The order of kTypes decides when several types have a dot.
EquipmentType FirstTypeWithRedDot() {
    for (const EquipmentType type : EquipmentTables::kTypes) {
        if (RedDots().GetEquipmentTypeRedDotState(type)) return type;
    }
    return EquipmentType::Bow;
}

}  // namespace

WINDMARK_COMPONENT(UIEquipmentPanelNew);

void UIEquipmentPanelNew::Describe(Fields& fields) {
    fields.Ref("TabLights", mTabLights).Ref("TabDots", mTabDots).Ref("Txt_OwnCount", Txt_OwnCount);
    fields.Ref("mPkUIEquipmentInfoShow", mPkUIEquipmentInfoShow).Ref("mShow3DContril", mShow3DContril);
    fields.Ref("Btn_Own", Btn_Own).Ref("Btn_Shop", Btn_Shop).Ref("BetterScrollParent", BetterScrollParent);
    fields.Action("BtnBowClick", [this] { ChangeShowState(EquipmentType::Bow); })
        .Action("BtnArrowClick", [this] { ChangeShowState(EquipmentType::Arrow); })
        .Action("BtnBowSightClick", [this] { ChangeShowState(EquipmentType::OpticalSight); })
        .Action("BtnClickOwn", [this] { ShowOwnedOnly(true); })
        .Action("BtnClickShopBuy", [this] { ShowOwnedOnly(false); });
}

void UIEquipmentPanelNew::Init(EquipmentType type, int jumpId) {
    mForceToJumpId = jumpId;
    // With no piece to jump to, the given type is ignored. The scroll view is not there yet, so
    // this sets the tab and leaves the list to the callback below.
    ChangeShowState(jumpId == 0 ? FirstTypeWithRedDot() : type);
    mShow3DContril->Init();
    mPkUIEquipmentInfoShow->Init();
    SetRedDotState();
    Subscribe();
    NewUIManager::Instance()->AddUI("pkUIEquipmentScrollView", *BetterScrollParent, &GetObject(), UiType::Cell,
                                    [this](BetterScrollView& list) {
                                        list.GetObject().SetLocalPosition(kListPosition);
                                        // Both handles must be set before ScrollInit, which works
                                        // through mBetterScroll.
                                        mPkUIEquipmentInfoShow->mScroll = mBetterScroll = list;
                                        ScrollInit();
                                    });
}

void UIEquipmentPanelNew::Subscribe() {
    Player().UnlockEquipmentSaveData.AddUnlockEquipmentAction.Subscribe(Opening(), [this] { ReFlashOwnShow(); });
    for (Event<>* change : {&RedDots().RedDotShowAction, &Profile().ReFlashCoin, &Profile().ReFlashDia}) {
        change->Subscribe(Opening(), [this] { SetRedDotState(); });
    }
}

void UIEquipmentPanelNew::Removed() {
    // A jump that is under way must not report to a closed page.
    if (mBetterScroll) Tweens::KillTree(mBetterScroll->GetObject());
    mBetterScroll = nullptr;
    // Without this, opening the page again on the same tab would be taken for a click on the
    // current tab and ignored.
    mType = EquipmentType::None;
    mPkUIEquipmentInfoShow->RemoveSelf();
    mShow3DContril->RemoveSelf();
}

void UIEquipmentPanelNew::ChangeShowState(EquipmentType type) {
    if (type == EquipmentType::None) type = EquipmentType::Bow;
    // A click on the current tab counts only while the owned pieces are listed, and then brings
    // back the full list. While the list is still moving, clicks on tabs are dropped.
    if ((type == mType && !mOwnedOnly) || (mBetterScroll && !mBetterScroll->GetIsStop())) return;
    mType = type;
    for (std::size_t tab = 0; tab < mTabLights.size(); ++tab) mTabLights[tab]->SetActive(tab == TabOf(type));
    PlayAudio(kTabSounds[TabOf(type)]);
    ReFlashOwnShow();
    ShowOwnedOnly(false);
}

// Only the button that leads to the other list is shown.
void UIEquipmentPanelNew::ShowOwnedOnly(bool ownedOnly) {
    mOwnedOnly = ownedOnly;
    Btn_Own->SetActive(!ownedOnly);
    Btn_Shop->SetActive(ownedOnly);
    if (mBetterScroll) ScrollInit();
}

// An id asked for by the caller comes first, then the piece with a red dot, though the latter not
// in the owned list. A piece at index 3 gives place 4, and an id that is not listed gives place 1.
int UIEquipmentPanelNew::ForceToJump() const {
    const IEquipmentBaseInfo* dotted = mOwnedOnly ? nullptr : RedDots().GetShowRedDotEquipemnt(mType);
    const int id = mForceToJumpId == 0 && dotted ? dotted->id : mForceToJumpId;
    const auto found = std::ranges::find(mListed, id, &IEquipmentBaseInfo::id);
    return found == mListed.end() ? 1 : static_cast<int>(found - mListed.begin()) + 1;
}

void UIEquipmentPanelNew::ScrollInit() {
    mListed = mOwnedOnly ? Player().UnlockEquipmentSaveData.Owned(mType) : EquipmentTables::OfType(mType);
    // ForceToJump searches mListed, so the list has to be filled before this.
    const int count = static_cast<int>(mListed.size()), first = ForceToJump();
    // The jump is used once; later rebuilds go by the red dot or start at place 1.
    mForceToJumpId = 0;

    const auto fill = WhileOpen([this](Object& cell, int place) {
        // Places count from 1 and mListed from 0. The piece is looked up when a cell is filled, so
        // mListed must stay in step with the count given to the scroll view.
        cell.Require<pkUIEquipmentItem>().Init(*mListed.at(place - 1),
                                               [this, place] { mBetterScroll->ForceToItem(place); });
    });
    const auto choose = WhileOpen([this](Object& cell, int) { ItemChooseAction(cell); });
    // With three pieces the first argument after the object is 3, and with twenty it is 5.
    mBetterScroll->Init(mBetterScroll->GetObject(), std::min(kCellsInView, count), count, kCellsInView, fill, first,
                        true, kBlankCells, choose);
}

void UIEquipmentPanelNew::ItemChooseAction(const Object& cell) {
    // Goes through all the cells on show, so the one chosen before loses its mark as the new one
    // gains it.
    for (const ViewItem& item : mBetterScroll->ListShowItem()) {
        item.objSelf->Require<pkUIEquipmentItem>().SetChosen(item.objSelf == &cell);
    }
    PlayAudio(AudioEnum::pkaudio_uiButton);
}

// Shows owned and total for the current type, such as 3/12, so mType has to be set first.
void UIEquipmentPanelNew::ReFlashOwnShow() {
    Txt_OwnCount->SetText(fmt::format("{}/{}", Player().UnlockEquipmentSaveData.GetUnLockEquipmentCount(mType),
                                      EquipmentTables::OfType(mType).size()));
}

void UIEquipmentPanelNew::SetRedDotState() {
    for (const EquipmentType type : EquipmentTables::kTypes) {
        mTabDots.at(TabOf(type))->SetActive(RedDots().GetEquipmentTypeRedDotState(type));
    }
}

}  // namespace wm
