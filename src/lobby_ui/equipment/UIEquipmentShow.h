#pragma once

#include "battle/PrefabLoans.h"
#include "config/tables/EquipmentTables.h"
#include "engine/scene/Component.h"

namespace wm {

/// Shows a turning piece of equipment, or a gift box that opens itself, in the RawImage beside it. The model stands
/// in a studio of its own, far above every scene. The style "showcase" makes one.
class UIEquipmentShow : public Component {
public:
    /// The showcase that was made or shown last.
    static Handle<UIEquipmentShow> _inst();

    /// Takes the name of an item template. With the type `None` the showcase stays empty.
    void Set3DBow(std::string_view name, EquipmentType type);
    void Set3DGiftBox(std::string_view name);

private:
    void Awake() override;
    void OnEnable() override;
    /// Hands the models back, so that they are at hand for a battle.
    void OnDisable() override;
    void OnDestroy() override;
    /// Empties the holder for another model. False when that one is on show already.
    bool Prepare(std::string_view name);
    void BuildStudio();
    void Clear();
    void Ga_BowInit();
    void Ga_GiftInit();
    void InvokeOpenBox(Object& box);

    Handle<Object> mStudio, Ga_Bow;
    std::string NowBowNumber;
    PrefabLoans mShowEquipments;
};

}  // namespace wm
