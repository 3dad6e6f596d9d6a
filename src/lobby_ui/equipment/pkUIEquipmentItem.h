#pragma once

#include "frame/panels/UIBase.h"

namespace wm {

class Image;
class Label;
struct IEquipmentBaseInfo;

/// One cell of the equipment page's list.
class pkUIEquipmentItem : public UIBase {
public:
    void Init() override;
    /// Called anew whenever the list gives the cell another piece.
    void Init(const IEquipmentBaseInfo& piece, Action clickAction);
    /// The chosen cell's piece goes on show, and counts as seen.
    void SetChosen(bool chosen);

    void Describe(Fields& fields) override;

private:
    bool HasRedDot() const;
    void ReFlashShowState();

    Handle<Object> Img_BGUsed, Img_DuihaoUsed, Img_UnDuihaolock, Txt_Owned, RedDot_New, mPrice;
    Handle<Image> Img_ShowIcon, Img_ShowBuyTypeIcon, mRarityCard;
    Handle<Label> Txt_ShowBuyTypeCount;
    const IEquipmentBaseInfo* mEquipmentBaseInfo = nullptr;
    Action mClickAction;
};

/// Puts a piece's currency into `icon` and its price into `count`. False for a piece that has no price.
bool ShowPrice(const IEquipmentBaseInfo& piece, Image& icon, Label& count);

}  // namespace wm
