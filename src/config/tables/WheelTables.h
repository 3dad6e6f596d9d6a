#pragma once

#include "config/tables/TableHolder.h"

namespace wm {

enum class LuckyWheelRewardType { None = 0, Coin = 1, Dia = 2, Life = 3, Bow = 4, Arrow = 5, Aim = 6 };

/// A prize that may be put on one of the four luck wheels.
struct TurnplateRewardData {
    int id = 0;
    int rewardid = 0;
    int turnplate_type = 0;
    int number = 0;
    int weight = 0;
    LuckyWheelRewardType type = LuckyWheelRewardType::None;
    WM_COLUMNS(id, rewardid, turnplate_type, number, weight)

    /// Sets `type` from the item id; the reader calls it.
    void Derive();
};

struct TurnplateRewardC : TableHolder<TurnplateRewardData> {
    using Prizes = std::vector<const TurnplateRewardData*>;

    static const Table<TurnplateRewardData>& mTurnplateRewardDatas() { return Rows(); }
    static Prizes mFreeWheel() { return OfWheel(1); }
    static Prizes mDiamondsWheel() { return OfWheel(2); }
    static Prizes mLuxuriousWheel() { return OfWheel(3); }
    static Prizes mWealthyWheel() { return OfWheel(4); }
    static Prizes OfWheel(int turnplateType);
    static LuckyWheelRewardType CheckTypeByID(int itemId);
};

/// An item's picture on the wheels, from the atlas "Shop".
struct IdForPropData {
    int id = 0;
    std::string iconName;
    WM_COLUMNS(id, iconName)
};

struct IdForPropC : TableHolder<IdForPropData> {
    static const Table<IdForPropData>& mIdForProp() { return Rows(); }
};

struct PlatecostData {
    int id = 0;
    int type_turnplate = 0;
    int type_cost = 0;
    int number = 0;
    WM_COLUMNS(id, type_turnplate, type_cost, number)
};

/// No such table is packaged.
struct PlatecostC : TableHolder<PlatecostData> {
    static const Table<PlatecostData>& mPlatecostDataDatas() { return Rows(); }
};

}  // namespace wm
