#pragma once

#include "config/tables/EquipmentTables.h"
#include "frame/panels/UIBase.h"

namespace wm {

class BetterScrollView;
class Label;
class RawImageFor3DBow;
class pkUIEquipmentInfoShow;

/// The page on which the player looks at, buys and chooses bows, arrows and sights.
class UIEquipmentPanelNew : public UIBase {
public:
    using UIBase::Init;
    /// Opens on the piece `jumpId` of that type; with an id of 0, on the first red dot or else the first bow.
    void Init(EquipmentType type, int jumpId);
    void Removed() override;
    /// Selects a tab, which lists all of its type.
    void ChangeShowState(EquipmentType type);

    void Describe(Fields& fields) override;

private:
    void Subscribe();
    void ShowOwnedOnly(bool ownedOnly);
    /// The place in the list, from 1, that is centred first.
    int ForceToJump() const;
    void ScrollInit();
    void ItemChooseAction(const Object& cell);
    void ReFlashOwnShow();
    void SetRedDotState();

    /// One of each for every type, in the order of the types.
    std::vector<Handle<Object>> mTabLights, mTabDots;
    Handle<pkUIEquipmentInfoShow> mPkUIEquipmentInfoShow;
    Handle<RawImageFor3DBow> mShow3DContril;
    Handle<Object> Btn_Own, Btn_Shop, BetterScrollParent;
    Handle<Label> Txt_OwnCount;
    Handle<BetterScrollView> mBetterScroll;

    EquipmentType mType = EquipmentType::None;
    bool mOwnedOnly = false;
    EquipmentList mListed;
    int mForceToJumpId = 0;
};

}  // namespace wm
