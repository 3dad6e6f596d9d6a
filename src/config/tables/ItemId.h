#pragma once

/// Rewards, the shop, the wheels and the tasks all name what they give by one id.
namespace wm::ItemId {

inline constexpr int kCoins = 11001;
inline constexpr int kDiamonds = 12001;
inline constexpr int kLives = 13001;
inline constexpr int kDiamondWheelSpin = 31201;

/// Where each range of ids begins.
inline constexpr int kDiamondRange = 12000;
inline constexpr int kLifeRange = 13000;
inline constexpr int kCurrencyEnd = 14000;
inline constexpr int kEquipmentRange = 20000;
inline constexpr int kBowRange = 21000;
inline constexpr int kArrowRange = 22000;
inline constexpr int kSightRange = 23000;
inline constexpr int kEquipmentEnd = 24000;

}  // namespace wm::ItemId
