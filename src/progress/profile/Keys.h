/*
 * Gives each stored value of the profile one constant, so that the code that reads a value and the
 * code that writes it cannot drift apart in spelling. The text on the right is what finds a value
 * in the player's existing save; the constant's name can change freely, but a changed text makes
 * the old value read as absent. Each text must also stay unique in the store, or two settings
 * would overwrite each other.
 */
#pragma once

#include <string_view>

/// The keys under which `SaveManager` and `PlayerData` store their values. The other stores name their own.
namespace wm::Keys {

// The views point at string literals, which live as long as the program, so they can be kept or
// passed on without a copy.
inline constexpr std::string_view kSaveID = "SaveID";
inline constexpr std::string_view kUid = "uid";
inline constexpr std::string_view kSync = "sync";
inline constexpr std::string_view kInstallID = "PcAfid";
inline constexpr std::string_view kName = "PlayerName";
inline constexpr std::string_view kChangeNames = "ChangeNames";
inline constexpr std::string_view kFace = "Face";
inline constexpr std::string_view kLevel = "PlayerLevel";
inline constexpr std::string_view kExperience = "PlayerNowEXP";
inline constexpr std::string_view kPrefer = "PlayerPreferType";
inline constexpr std::string_view kPassedTutorial = "IsPassTutorialPVE";

inline constexpr std::string_view kMoney = "PlayerMoney";
inline constexpr std::string_view kDiamond = "PlayerDiamond";
// Text and constant share no word here, so a search through a save needs "NowHP".
inline constexpr std::string_view kLives = "NowHP";
inline constexpr std::string_view kMaximumLife = "PlayerMaximumLife";
// The spelling of the text is part of the key. Correcting it would lose the time already saved.
inline constexpr std::string_view kRecoveryStart = "HPRecoveTime";
inline constexpr std::string_view kInfiniteEnergy = "BuyInfiniteEnergy";
inline constexpr std::string_view kThreeDaysBought = "BuyThreeDays";
inline constexpr std::string_view kThreeDaysEnd = "BuyThreeDaysEnergyDate";
// The constant and its text read as opposites, so check how the flag is written before relying on
// either name.
inline constexpr std::string_view kRegistered = "IsNewPlayer";
inline constexpr std::string_view kNoAds = "IsNoAds";
inline constexpr std::string_view kPayUser = "IsPayUser";

inline constexpr std::string_view kChosenBow = "NowChooseBow";
inline constexpr std::string_view kChosenArrow = "NowChooseArrow";
inline constexpr std::string_view kChosenAim = "NowChooseAim";

inline constexpr std::string_view kPlayStateCount = "PlayerPlayStateCount";
inline constexpr std::string_view kGameCount = "PlayerGameCount";
inline constexpr std::string_view kInterCount = "PlayerInterCount";
inline constexpr std::string_view kRVCount = "PlayerRVCount";
inline constexpr std::string_view kRushCount = "Fast_pvpCount";
// The text repeats "Count", unlike that of `kRoundWinCount`, so a win key cannot be built from its
// match key by one rule for both modes.
inline constexpr std::string_view kRushWinCount = "Fast_pvpCountWinCount";
inline constexpr std::string_view kRoundCount = "Round_pvpCount";
inline constexpr std::string_view kRoundWinCount = "Round_pvpWinCount";

inline constexpr std::string_view kMusic = "Setting_Music";
inline constexpr std::string_view kSound = "Setting_Sound";
inline constexpr std::string_view kVibration = "Setting_Shark";
inline constexpr std::string_view kHighQuality = "Setting_HighQuality";
inline constexpr std::string_view kLanguage = "PlayerLanguages";
inline constexpr std::string_view kUseLocalTime = "IsUseLocalTime";

inline constexpr std::string_view kRewardFreeDate = "Reward_Free_LastDate";
inline constexpr std::string_view kRewardAdDate = "Reward_AD_LastDate";
inline constexpr std::string_view kRewardAdIndex = "Reward_AD_Index";
inline constexpr std::string_view kRatePromptDate = "PlayerLastSignDate";
inline constexpr std::string_view kRated = "IsRateUs";

inline constexpr std::string_view kWheelRewards = "LuckyWheelReward";
inline constexpr std::string_view kFreeSpinsUsed = "FreeWheelRvWatchCount";
inline constexpr std::string_view kLastFreeSpin = "PlayFreeWheelTimeCount";
inline constexpr std::string_view kWheelOpenDate = "SignInWheelPanel";
inline constexpr std::string_view kFreeDiamondSpins = "DiaFreeCount";

}  // namespace wm::Keys
