#pragma once

#include <algorithm>

#include "config/tables/TableHolder.h"

namespace wm {

enum class EquipmentType { None = 0, Bow = 1, Arrow = 2, OpticalSight = 3 };
enum class EquipmentCostType { Coin = 1, Diamond = 2, Owned = 3, VIP = 4 };

/// A bow, an arrow or a sight, as the screens see all three. Names are language keys.
struct IEquipmentBaseInfo {
    int id = 0;
    std::string name;
    std::string prefabName;  ///< The template of the 3D model.
    std::string iconName;    ///< A sprite of the atlas `IconFlod`.
    int goldPrice = 0;
    int diamondPrice = 0;
    int vip = 0;
    std::string rare;  ///< "B", "A", "S", "SS" or "SSS", which is also the badge's sprite.
    int value = 0;     ///< Ranks the pieces of one type.

    virtual ~IEquipmentBaseInfo() = default;

    virtual EquipmentType Type() const = 0;
    virtual std::string_view IconFlod() const = 0;
    virtual float Value1() const = 0;
    virtual std::string_view Value1_Name() const = 0;
    virtual std::optional<float> Value2() const { return std::nullopt; }
    virtual std::string_view Value2_Name() const { return {}; }

    /// A piece without a price counts as VIP.
    EquipmentCostType CostType() const {
        if (goldPrice > 0) return EquipmentCostType::Coin;
        return diamondPrice > 0 ? EquipmentCostType::Diamond : EquipmentCostType::VIP;
    }
};

struct BowData : IEquipmentBaseInfo {
    int power = 0;  ///< Percent added to the arrow's speed.
    int speed = 0;  ///< Percent added to the speed of the draw.
    WM_COLUMNS(id, name, prefabName, iconName, goldPrice, diamondPrice, power, speed, vip, rare, value)

    EquipmentType Type() const override { return EquipmentType::Bow; }
    std::string_view IconFlod() const override { return "Equip_G"; }
    float Value1() const override { return static_cast<float>(power); }
    std::string_view Value1_Name() const override { return "EQUIP_RICH_POWER"; }
    std::optional<float> Value2() const override { return static_cast<float>(speed); }
    std::string_view Value2_Name() const override { return "EQUIP_RICH_SPEED"; }
};

struct ArrowData : IEquipmentBaseInfo {
    int windResist = 0;  ///< Percent of the wind that the arrow ignores.
    WM_COLUMNS(id, name, prefabName, iconName, goldPrice, diamondPrice, windResist, vip, rare, value)

    EquipmentType Type() const override { return EquipmentType::Arrow; }
    std::string_view IconFlod() const override { return "Equip_J"; }
    float Value1() const override { return static_cast<float>(windResist); }
    std::string_view Value1_Name() const override { return "EQUIP_RICH_RESISTWIND"; }
};

struct AimData : IEquipmentBaseInfo {
    int increase = 0;     ///< The zoom as shown, in percent.
    float parameter = 0;  ///< The camera's sensor width at full zoom, in millimetres.
    WM_COLUMNS(id, name, prefabName, iconName, goldPrice, diamondPrice, increase, parameter, vip, rare, value)

    EquipmentType Type() const override { return EquipmentType::OpticalSight; }
    std::string_view IconFlod() const override { return "Equip_M"; }
    float Value1() const override { return static_cast<float>(increase); }
    std::string_view Value1_Name() const override { return "EQUIP_RICH_ZOOMIN"; }
};

/// The lookups of the three equipment tables. Positions count from 1. An unknown id gives the first row, so a
/// stale id in a profile still gives something to shoot with.
template <class Row>
class EquipmentHolder : public TableHolder<Row> {
public:
    static const std::vector<Row>& GetList() { return TableHolder<Row>::Rows().Rows(); }
    static int GetListCount() { return static_cast<int>(GetList().size()); }
    static bool CheckContainsID(int id) { return std::ranges::count(GetList(), id, &Row::id) > 0; }
    static int GetIndexById(int id) {
        const auto found = std::ranges::find(GetList(), id, &Row::id);
        return found == GetList().end() ? 1 : static_cast<int>(found - GetList().begin()) + 1;
    }

protected:
    static const Row& ByIndex(int index) {
        static const Row kBlank;  // stands in when the table could not be read
        return GetList().empty() ? kBlank : GetList()[std::clamp(index, 1, GetListCount()) - 1];
    }
};

struct BowC : EquipmentHolder<BowData> {
    static const std::vector<BowData>& mBows() { return GetList(); }
    static const BowData& GetBowByIndex(int index) { return ByIndex(index); }
    static const BowData& GetBowById(int id) { return ByIndex(GetIndexById(id)); }
};

struct ArrowC : EquipmentHolder<ArrowData> {
    static const std::vector<ArrowData>& mArrows() { return GetList(); }
    static const ArrowData& GetArrowByIndex(int index) { return ByIndex(index); }
    static const ArrowData& GetArrowById(int id) { return ByIndex(GetIndexById(id)); }
};

struct AimC : EquipmentHolder<AimData> {
    static const std::vector<AimData>& mAimc() { return GetList(); }
    static const AimData& GetAimByIndex(int index) { return ByIndex(index); }
    static const AimData& GetAimById(int id) { return ByIndex(GetIndexById(id)); }
};

using EquipmentList = std::vector<const IEquipmentBaseInfo*>;

/// The three tables seen as one.
namespace EquipmentTables {

inline constexpr EquipmentType kTypes[] = {EquipmentType::Bow, EquipmentType::Arrow, EquipmentType::OpticalSight};

/// Every id has a type here: all that lies below the arrows is a bow, and all above them a sight.
EquipmentType NearestType(int id);
/// The rows of a type in table order.
EquipmentList OfType(EquipmentType type);
/// The type's row with that id, or its first row. Null only for `None`.
const IEquipmentBaseInfo* Get(EquipmentType type, int id);
/// The row with exactly that id in any of the tables, or null.
const IEquipmentBaseInfo* Find(int id);

}  // namespace EquipmentTables
}  // namespace wm
