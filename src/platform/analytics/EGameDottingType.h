/*
 * Names the in-game moments that callers pass to the reporting hook.
 */
#pragma once

namespace wm {

/// The moments that pass through `GameDotting::SetDotting`.
enum class EGameDottingType {
    Start,
    Login,
    Reg,
    Sync,
    // The value 4 is left out: Sync is 3, ButtonClick 5 and UIShow 6.
    ButtonClick = 5,
    UIShow,
    CurrencyOut,
    CurrencyCost,
    BeginGame,
    EndGame,
    BeginGamePVP,
    EndGamePVP,
    RoundGamePVP,
    BuyEquip,
    ShowUnlock,
    Guide,
    PassGuide,
    AdsShow,
    AdsResult,
    NoLife,
    low_memory,
    DailyShow,
    DailySucc,
    DailyGetGift,
    VIP,
    RouletteShow,
    RouletteLotto,
};

}  // namespace wm
