#pragma once

#include <array>
#include <optional>

#include "engine/core/DateTime.h"
#include "progress/equipment/PlayerEquipmentRedDotSaveData.h"
#include "progress/equipment/PlayerUnlockEquipmentSaveData.h"
#include "progress/modes/ModeSaveData.h"
#include "progress/stages/PlayerStageInformationSaveData.h"
#include "progress/stages/PlayerUnlockStageSaveData.h"

namespace wm {

enum class PlayerPreferType { ClassicPrefer = 0, AdvPrefer = 1 };

/// The player's half of the profile; `Player()` gives it. Its public fields are changed through the setters here
/// and in `SaveManager`.
class PlayerData {
public:
    /// Reads lives, level and counters.
    PlayerData();
    /// Reads the rest, once `SaveManager` has settled the day.
    void InitData();

    // Lives, which rewards can take above the maximum.
    int NowHP() const { return mNowHP; }
    /// Any change that leaves the lives below the maximum begins a fresh recovery period.
    void ChangeNowHP(int change);
    int GetPlayerMaximumLife() const;
    /// The start of the recovery period as `DateTime::ToString` writes it, or empty.
    const std::string& GetStrHPRecoveTime() const { return mRecoveryStart; }
    void SetStrHPRecoverTime(std::string_view time);

    // Unlimited lives: bought for ever, bought for three days, or the new player's first day.
    bool HasUnlimitedLives() const;
    bool GetPlayerBuyInfiniteEnergy() const;
    bool GetPlayerBuyThreeDaysEnergy() const;
    /// Now, when no window is stored.
    DateTime GetPlayerThreeDaysEnergyEndDate() const;
    /// Both take the account service's time.
    void SetNewPlayerNoLimitLife(DateTime registered);
    void CheckIsNewPlayer(DateTime now);
    TimeSpan GetNewPlayerRemindTimeCount() const { return mNewPlayerTimeCount; }

    // The equipment in use: the piece lent for this battle, or else the chosen one.
    int NowChooseBow() const { return NowChoose(EquipmentType::Bow); }
    int NowChooseArrow() const { return NowChoose(EquipmentType::Arrow); }
    int NowChooseAim() const { return NowChoose(EquipmentType::OpticalSight); }
    int NowChoose(EquipmentType type) const;
    /// Stores the choice and raises `SetChooseEquipmentAction`.
    void Choose(EquipmentType type, int id);
    void TryEquipment(int equipmentID);
    void ClearTryEquipment();

    void SetPlayerLevel(int level);
    int GetPlayerLevel() const { return PlayerLevel; }
    void SetPlayerNowEXP(int experience);
    int GetPlayerNowEXP() const { return PlayerNowEXP; }
    void SetPlayerPrefer(PlayerPreferType prefer);

    // Counters; each Add and Set counts one more.
    void AddGameCount();
    void AddInterCount();
    void AddRVCount();
    int gameCount() const { return mGameCount; }
    int interCount() const { return mInterCount; }
    int rvCount() const { return mRvCount; }
    void SetFast_pvpCount();
    void SetFast_pvpCountWinCount();
    void SetRound_pvpCount();
    void SetRound_pvpWinCount();
    int GetFast_pvpCount() const { return mRushCount; }
    int GetFast_pvpCountWinCount() const { return mRushWinCount; }
    int GetRound_pvpCount() const { return mRoundCount; }
    int GetRound_pvpWinCount() const { return mRoundWinCount; }

    std::string PlayerName;
    int PlayerMoney = 0;
    int PlayerDiamond = 0;
    int Face = 0;
    int PlayerMaxLife = 0;  ///< Without what VIP adds.
    int PlayerLevel = 1;
    int PlayerNowEXP = 0;
    PlayerPreferType PlayerPrefer = PlayerPreferType::ClassicPrefer;
    std::optional<DateTime> NewPlayerSignInDate;
    /// The first day runs. Not stored; the lobby clears it when its countdown ends.
    bool IsNewPlayer = false;

    PlayerUnlockEquipmentSaveData UnlockEquipmentSaveData;
    PlayerEquipmentRedDotSaveData PlayerEquipmentRedDotSaveData_;
    PlayerModelRedDotSaveData PlayerModelPanelRedDotSaveData;
    ModelUnLockSaveData PlayerModelUnLockSaveData;
    PlayerStageInformationSaveData playerStageSaveData;
    PlayerUnlockStageSaveData PlayerUnlockStageMapSaveData;

    /// Another bow, arrow or sight was chosen.
    Event<> SetChooseEquipmentAction;

private:
    struct Choice {
        int chosen = 0;
        std::optional<int> lent;
    };

    std::array<Choice, 3> mChoices;
    int mNowHP = 0;
    std::string mRecoveryStart;
    TimeSpan mNewPlayerTimeCount;
    int mGameCount = 0, mInterCount = 0, mRvCount = 0;
    int mRushCount = 0, mRushWinCount = 0, mRoundCount = 0, mRoundWinCount = 0;
};

}  // namespace wm
