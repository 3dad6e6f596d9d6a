#pragma once

namespace wm {

/// The places in the game that ask for an ad. The number is reported as "ad_res".
enum class EAdsSourceType {
    Non,
    PVP_Round,
    PVP_Rush,
    PVE_Arena,
    PVE_Adventure,
    RV_backfill,
    PVE_NoArrow,
    PVE_NoTime,
    PVE_NoEnergy,
    PVE_GetDouble,
    PVP_WinMore,
    PVP_LoseLess,
    PVP_NoMoneyEntrance,
    RewardCenter_RV,
    RewardCenter_SignIn_RV,
    FreeLuckyWheel_RV,
    RewardCenter_SignInThirtyDays_RV,
    PreMatchReward,
};

}  // namespace wm
