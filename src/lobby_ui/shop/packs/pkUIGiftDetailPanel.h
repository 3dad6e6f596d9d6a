#pragma once

#include "config/tables/ShopTables.h"
#include "frame/panels/Popup.h"
#include "lobby_ui/rewards/CellList.h"

namespace wm {

class Image;
class Label;
struct IEquipmentBaseInfo;

/// One pack's contents as a list, with its price. The older shop opens it.
class pkUIGiftDetailPanel : public Popup {
public:
    using Popup::Init;
    /// By the product's place among the gifts, from 0.
    void Init(int index);
    void CloseButtonClick();
    void Describe(Fields& fields) override;

private:
    void Buy();

    Handle<Object> containerPanel;
    Handle<Label> titleText, buyTitleText;
    Handle<Image> backgroundImage;
    const QuiverData_IAPData* iapData = nullptr;
    CellList containers;
};

/// A cell for a list of a pack's contents.
class pkUIGiftInfoCell : public Component {
public:
    void Init(std::string_view icon, std::string_view text, const IEquipmentBaseInfo* equipment);
    void Describe(Fields& fields) override;

private:
    Handle<Image> iconImage, levelImage;
    Handle<Label> titleText;
    Handle<Object> equipmentLevelContainer;
};

}  // namespace wm
