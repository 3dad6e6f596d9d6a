#pragma once

#include <array>
#include <optional>

#include "config/download/ServerConfigSaveData.h"
#include "config/language/SystemLanguage.h"
#include "engine/scene/Singleton.h"
#include "progress/PlayerData.h"
#include "progress/profile/VersusStorage.h"

namespace wm {

struct AiInfoData;

enum class ETutorialStageType { PVE = 0 };

/// The profile. It loads once, when the component starts, and every setter stores its value at once. The public
/// fields are for reading; writing one stores nothing.
class SaveManager : public Singleton<SaveManager> {
public:
    static constexpr int NowSaveID = 1;

    static Handle<SaveManager> _inst() { return Instance(); }
    /// The store exists and has loaded.
    static bool IsLoaded();
    void LoadData();

    // Currencies. Coins and diamonds are set to a new count; lives take a change.
    void SetPlayerMoney(int money, bool isReflash);
    void SetPlayerDiamond(int diamond, bool isReflash);
    void SetPlayerLife(int change, bool isReflash);
    /// Adds an amount, which may be negative, of coins, diamonds or lives by item id. False for any other item.
    bool AddCurrency(int itemId, int amount, bool isReflash);
    /// Adds to the maximum.
    void SetPlayerMaximumLife(int count);
    /// Raises the lives to the maximum, unless they are above it.
    void FillLives(bool isReflash);

    // Unlimited lives.
    void SaveBuyInfiniteEnergy();
    void SaveBuyThreeDaysEnergy();
    void SetThreeDaysBuyDate();
    std::optional<DateTime> GetThreeDaysBuyDate() const;

    // The equipment in use.
    void SetPlayerNowChooseBow(int id) { SetPlayerNowChoose(EquipmentType::Bow, id); }
    void SetPlayerNowChooseArrow(int id) { SetPlayerNowChoose(EquipmentType::Arrow, id); }
    void SetPlayerNowChooseAim(int id) { SetPlayerNowChoose(EquipmentType::OpticalSight, id); }
    void SetPlayerNowChoose(EquipmentType type, int id);

    // Who the player is. Faces are sprite names, as "Face/3".
    void SetPlayerName(std::string_view name);
    const std::string& GetPlayerName() const { return playerData->PlayerName; }
    void SaveChangeName(std::string_view name);
    void SetPlayerFace(int face);
    std::string GetPlayerFace() const;
    void SaveUid(std::string_view newUid);
    void SaveSync(std::string_view newSync);

    void PassTutorial(ETutorialStageType type);
    /// Counts one more finished game.
    void SetPlayerPlayStateCount();
    int GetPlayerPlayStateCount() const { return PlayerPlayStateCount; }

    // Settings.
    void SetSetting_Music(bool on);
    void SetSetting_Sound(bool on);
    void SetSetting_Shark(bool on);
    void SetSetting_HighQuality(bool on);
    void SavePlayerLanguages(SystemLanguage language);
    SystemLanguage GetPlayerLanguages() const;
    void SetUseLocalTime(bool on);
    bool GetUseLocalTime() const;

    // Purchases.
    void SetPayUser();
    void SetNoAds();
    /// Bought, or given by VIP.
    bool IsNoAds() const;

    // The reward centre.
    void SetRewardFreeTime(DateTime time);
    void SetRewardADTime(DateTime time);
    void SetRewardADIndex(int index);
    void ResetRewardCenter();

    // The rating prompt. Both take effect at the next start.
    void SetIsRateUs();
    void SetRateUsSignDate();

    // The luck wheels. Each list holds row ids of the prize table, and zeros until it is drawn.
    std::vector<int> GetFreeWheelReward() const { return mWheelRewards[0]; }
    std::vector<int> GetDiamondsWheelReward() const { return mWheelRewards[1]; }
    std::vector<int> GetLuxuriousWheelReward() const { return mWheelRewards[2]; }
    std::vector<int> GetWealthyWheelReward() const { return mWheelRewards[3]; }
    /// Wheels are numbered 1 to 4 in that order, as in the prize table.
    std::vector<int> GetWheelReward(int wheel) const { return mWheelRewards.at(wheel - 1); }
    void SetFreeWheelReward(std::vector<int> ids) { SetWheelReward(1, std::move(ids)); }
    void SetDiamondsWheelReward(std::vector<int> ids) { SetWheelReward(2, std::move(ids)); }
    void SetLuxuriousWheelReward(std::vector<int> ids) { SetWheelReward(3, std::move(ids)); }
    void SetWealthyWheelReward(std::vector<int> ids) { SetWheelReward(4, std::move(ids)); }
    void SetWheelReward(int wheel, std::vector<int> ids);
    /// Draws one wheel's prizes anew, unless the table has too few.
    void DrawWheelReward(int wheel);
    void SetWheelRewardInTheFirstTime();
    /// Counts one more spin of the free wheel.
    void SetFreeWheelRvWatchCount();
    int GetFreeWheelRvWatchCount() const { return mRvWatchCount; }
    void FreeWheelRvWatchCountClear();
    bool GetHaveFreeWheel() const;
    void SaveFreeWheelTimeCount(DateTime time);
    /// `DateTime{}` before the first spin.
    DateTime GetFreeWheelTimeCount() const { return mFreeWheelTime; }
    void SaveWheelOpenDate(DateTime time);
    /// `DateTime{}` before the first opening.
    DateTime GetWheelOpenDate() const { return mWheelOpenDate; }
    void AddOneChanceToTheDiamondWheel(int count);
    int GetDiaFreeWheelChance() const { return mDiaFreeCount; }

    // The computer opponent of the next match.
    void RandomAIInfo();
    const AiInfoData& GetAiInfoData();
    const std::string& GetAIName();
    std::string GetAIFace();

    /// The local time of a text of Unix seconds; nothing when it is no such text.
    static std::optional<DateTime> GetTime(std::string_view timeStamp);

    /// Keeps the new player's countdown running while the lobby frame is closed.
    void SetMainPanelTimerCount(TimeSpan left);
    void StopTimeCount();
    /// Stops it and gives what is left; nothing when no countdown was handed over.
    std::optional<TimeSpan> GetTimer();

    std::unique_ptr<PlayerData> playerData;  ///< Null until the profile has loaded.
    ServerConfigSaveData ServerConfigData;
    PvpLimitFiledStorage mPlayerPvpLimitStorage;
    PlayerRoundFiledStorage mPlayerPvpRoundStorage;

    std::string uid;
    std::string mPcAfid;  ///< The install id.
    std::string sync;
    std::string ChangeNames;  ///< The first name that the player chose.
    bool IsPassTutorialPVE = false;
    bool IsPayUser = false;
    int PlayerPlayStateCount = 0;
    bool Setting_Music = true;
    bool Setting_Sound = true;
    bool Setting_Shark = true;  ///< Vibration.
    bool Setting_HighQuality = true;
    std::optional<DateTime> Reward_Free_LastDate;
    std::optional<DateTime> Reward_AD_LastDate;
    int Reward_AD_Index = 1;
    DateTime LastSignedDate;  ///< The day of the last rating prompt, as loaded.
    int IsRateUs = 0;

    // For this run only, and free to write.
    bool IsLeaveInTheGame = false;
    bool IsRateUSInThisSign = false;
    std::string debugProxyAddress;

    Event<> ChangeTopShowPlayerDate;  ///< The lives changed.
    Event<> ReFlashCoin;
    Event<> ReFlashDia;
    Event<> ReFlashLife;  ///< The maximum of lives changed.
    Event<> ChangeTopShowPlayerFace;
    Event<> ChangeTopTimeCount;  ///< The recovery clock began or ended.
    Event<> ReFlashLanguages;
    Event<> FreeWheelSuccessAction;
    // What the lobby frame's life display follows.
    Event<> LivesFull;
    Event<> InfiniteEnergyBought;
    Event<> ThreeDaysEnergyBought;
    Event<> NewPlayerDayBegan;

    /// While the profile cannot be saved, how often it is tried again.
    static constexpr float kSecondsBetweenRetries = 5;

private:
    static constexpr int kWheelCount = 4;

    void Start() override { LoadData(); }
    /// While the profile cannot be saved, tells the player once a run and tries again now and then.
    void Update() override;
    void LoadIdentity();
    void LoadSettings();
    void LoadWheels();
    void LoadDailyState();
    void SaveLuckyWheelReward();

    bool mIsNoAds = false;
    std::array<std::vector<int>, kWheelCount> mWheelRewards;
    int mRvWatchCount = 0;
    int mDiaFreeCount = 0;
    DateTime mFreeWheelTime;
    DateTime mWheelOpenDate;
    const AiInfoData* mAiInfoData = nullptr;
    std::optional<TimeSpan> mTimerCount;
    float mRetryIn = kSecondsBetweenRetries;
    bool mToldUnsaved = false;
};

// Short ways to the profile. Both throw when it is not there yet.
inline SaveManager& Profile() {
    return *SaveManager::Instance();
}
PlayerData& Player();

}  // namespace wm
