/*
 * Draws one list cell and keeps its marks in step with what the player owns and uses. One Init
 * subscribes to changes of the choice, the other binds the cell to a piece; both lead to
 * ReFlashShowState, which works the marks out anew from the save data.
 */
#include "lobby_ui/equipment/pkUIEquipmentItem.h"

#include <fmt/format.h>

#include "engine/ui/Widgets.h"
#include "frame/GameDataCenter.h"
#include "frame/util/NumberManager.h"
#include "progress/SaveManager.h"

namespace wm {

WINDMARK_COMPONENT(pkUIEquipmentItem);

bool ShowPrice(const IEquipmentBaseInfo& piece, Image& icon, Label& count) {
    // Returns before touching either widget, so they keep their old contents and the caller has to
    // hide them.
    if (piece.CostType() == EquipmentCostType::VIP) return false;
    const bool inCoins = piece.CostType() == EquipmentCostType::Coin;
    icon.SetSprite(inCoins ? "Common/gold" : "Common/IconDiamond");
    count.SetText(NumberManager::GetNum(inCoins ? piece.goldPrice : piece.diamondPrice));
    return true;
}

void pkUIEquipmentItem::Describe(Fields& fields) {
    fields.Ref("Img_BGUsed", Img_BGUsed).Ref("Img_DuihaoUsed", Img_DuihaoUsed);
    fields.Ref("Img_UnDuihaolock", Img_UnDuihaolock).Ref("Txt_Owned", Txt_Owned).Ref("RedDot_New", RedDot_New);
    fields.Ref("Img_ShowIcon", Img_ShowIcon).Ref("RarityCard", mRarityCard).Ref("Price", mPrice);
    fields.Ref("Img_ShowBuyTypeIcon", Img_ShowBuyTypeIcon).Ref("Txt_ShowBuyTypeCount", Txt_ShowBuyTypeCount);
    fields.Action("OnPointerClick", [this] {
        // Runs a copy, since a click that leads to a new Init would replace mClickAction while it
        // runs.
        if (const Action click = mClickAction) click();
    });
}

void pkUIEquipmentItem::Init() {
    Player().SetChooseEquipmentAction.Subscribe(Opening(), [this] { ReFlashShowState(); });
}

void pkUIEquipmentItem::Init(const IEquipmentBaseInfo& piece, Action clickAction) {
    mEquipmentBaseInfo = &piece;
    mClickAction = std::move(clickAction);
    // A reused cell may still carry the previous piece's frame, so SetChosen has to follow Init.
    Img_BGUsed->SetActive(false);
    Img_ShowIcon->SetSprite(fmt::format("{}/{}", piece.IconFlod(), piece.iconName));
    mRarityCard->SetSprite("Equipment/card_" + piece.rare);
    RedDot_New->SetActive(HasRedDot());
    ReFlashShowState();
}

void pkUIEquipmentItem::SetChosen(bool chosen) {
    Img_BGUsed->SetActive(chosen);
    if (!chosen) return;
    GameDataCenter::Instance()->SetNowShowEquipInfo(mEquipmentBaseInfo);
    if (!HasRedDot()) return;
    RedDot_New->SetActive(false);
    Player().PlayerEquipmentRedDotSaveData_.SetRedDotState(*mEquipmentBaseInfo);
}

bool pkUIEquipmentItem::HasRedDot() const {
    const PlayerEquipmentRedDotSaveData& dots = Player().PlayerEquipmentRedDotSaveData_;
    const IEquipmentBaseInfo* piece = mEquipmentBaseInfo;
    // The pieces are compared by address. At a time, only one piece for each type and currency can
    // carry the dot, and only while its own state is on.
    return dots.CheckShowRedDotEquipemnt(piece->Type(), piece->CostType()) == piece && dots.GetRedDotState(piece);
}

void pkUIEquipmentItem::ReFlashShowState() {
    // The choice can change before the list has given the cell a piece.
    if (!mEquipmentBaseInfo) return;
    const IEquipmentBaseInfo& piece = *mEquipmentBaseInfo;
    const bool owned = Player().UnlockEquipmentSaveData.CheckEquipmentHas(piece.id);
    const bool inUse = Player().NowChoose(piece.Type()) == piece.id;
    // Does not ask for ownership, so a piece on trial is ticked as well.
    Img_DuihaoUsed->SetActive(inUse);
    Img_UnDuihaolock->SetActive(owned && !inUse);
    Txt_Owned->SetActive(owned);
    mPrice->SetActive(!owned && ShowPrice(piece, *Img_ShowBuyTypeIcon, *Txt_ShowBuyTypeCount));
}

}  // namespace wm
