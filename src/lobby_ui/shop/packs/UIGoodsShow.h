#pragma once

#include "frame/panels/Popup.h"
#include "lobby_ui/rewards/BorrowedModels.h"

namespace wm {

class Image;
struct IEquipmentBaseInfo;

/// Holds a pack's piece of equipment beside the one of its kind that is in use.
class UIGoodsShow : public Popup {
public:
    using Popup::Init;
    void Init(const IEquipmentBaseInfo& equip);
    void Removed() override { equipmentObjects.ReturnAll(); }
    void ClosePanel() { RemoveSelfUI(); }
    void Describe(Fields& fields) override;

private:
    void ShowSide(const Object& side, const IEquipmentBaseInfo& piece);
    void ShowValue(Object& row, std::string_view name, std::optional<float> value);
    void ShowModel(Object& container, const IEquipmentBaseInfo& piece);

    /// Two cards of the style "compared-piece".
    Handle<Object> mInUse, mOffered;
    /// They mark the values in which the pack's piece is the better.
    Handle<Object> colorImage, colorImage2;
    Handle<Image> mOutImg;
    std::vector<std::string> mRarities;
    std::vector<Color> mRarityColors;
    Vec3 bowPostion{}, arrowPosition{}, aimPostion{};
    BorrowedModels equipmentObjects;
};

}  // namespace wm
