#pragma once

#include "config/tables/TableHolder.h"
#include "engine/core/Math.h"

namespace wm {

/// A day of the thirty-day sign-in.
struct SignInRewardData {
    int dayID = 0;
    int rewardID = 0;
    int rewardNumber = 0;
    std::string rewardIcon;
    WM_COLUMNS(dayID, rewardID, rewardNumber, rewardIcon)
};

/// The thirty-day table, and how every reward panel names and pictures an item id.
struct SignInRewardC : TableHolder<SignInRewardData> {
    static const Table<SignInRewardData>& mRewards() { return Rows(); }

    /// A currency's translated name, or the language key of a piece of equipment.
    static std::string GetRewardName(int itemId);
    static std::string GetEquipmentIconName(int itemId);
    static std::string_view GetIconSpriteAtlas(int itemId);
    /// Which icons fly to the currency bar: 0 coins, 1 diamonds, 2 lives. Equipment flies as what it costs.
    static int GetRewardShowType(int itemId);
    /// Sprites are named "Atlas/name".
    static std::string_view GetGiftAnimateIcon(int itemId);
    static std::string_view GetAnimateIconName(int itemId);
    static int GetRewardDotType(int itemId);
    static Vec3 GetAnimateIconTargetPosition(int itemId);
};

}  // namespace wm
