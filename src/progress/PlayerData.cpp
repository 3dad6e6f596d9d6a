/*
 * Holds the player's lives, level, money, equipment choices and counters in memory and writes
 * changes made through the setters to the preference store. The constructor reads what is needed
 * first, and `InitData` reads the rest in a second step. Most setters assign the field inside the
 * store call, so field and stored value come from one expression. A change of lives also raises
 * events on the `SaveManager` that owns this object, which the displays of lives and recovery
 * follow. Equipment is kept in three slots, each with a stored choice and an unstored loan that
 * takes precedence.
 */
#include "progress/PlayerData.h"

#include "config/tables/ConstConfig.h"
#include "engine/core/Log.h"
#include "progress/Outlets.h"
#include "progress/SaveManager.h"
#include "progress/equipment/EquipmentManager.h"
#include "progress/profile/Keys.h"
#include "progress/profile/Stored.h"
#include "progress/shop/SubscribeManager.h"

namespace wm {
namespace {

/// What is stored is less than one level; much more would be paid out level by level for minutes on end.
constexpr int kMostExperience = 1'000'000;
// Indexed by `SlotOf`, so the order must match `EquipmentType` and the array of free pieces in
// `InitData`.
constexpr std::array kChoiceKeys{Keys::kChosenBow, Keys::kChosenArrow, Keys::kChosenAim};

// Type value 1 gives slot 0. `None` has no slot, so callers either index with `at`, which throws
// when out of range, or rule it out first.
std::size_t SlotOf(EquipmentType type) {
    return static_cast<std::size_t>(type) - 1;
}

// The count comes in by reference, so the member, the stored number and the logged one are all the
// value after the increment.
void CountAndReport(std::string_view key, int& count, EAttributionDottingType event) {
    GetPrefs().SetInt(key, ++count);
    Log::Info("{}: {}", key, count);
    Outlets::Attribute(event);
}

}  // namespace

PlayerData::PlayerData() {
    const Prefs& prefs = GetPrefs();
    mNowHP = Stored::Count(Keys::kLives, ConstConfig::mData().basicHP);
    PlayerMaxLife = Stored::Count(Keys::kMaximumLife, ConstConfig::mData().basicHP);
    // Parsed and written out again, so the text held is either empty or in the form that
    // `DateTime::ToString` gives.
    if (const auto start = Stored::Date(Keys::kRecoveryStart)) mRecoveryStart = start->ToString();
    NewPlayerSignInDate = Stored::Date(Keys::kRegistered);

    PlayerLevel = Stored::Number(Keys::kLevel, 1, 1, Stored::kLargestCount);
    PlayerNowEXP = Stored::Number(Keys::kExperience, 0, 0, kMostExperience);
    PlayerPrefer = static_cast<PlayerPreferType>(prefs.GetInt(Keys::kPrefer));
    Face = prefs.GetInt(Keys::kFace);

    mGameCount = Stored::Count(Keys::kGameCount);
    mInterCount = Stored::Count(Keys::kInterCount);
    mRvCount = Stored::Count(Keys::kRVCount);
}

// Until this has run, money and diamonds are 0 and the chosen pieces have id 0, although the
// object already exists.
void PlayerData::InitData() {
    UnlockEquipmentSaveData.DeCode();
    PlayerModelPanelRedDotSaveData.InitData();
    PlayerModelUnLockSaveData.LoadData();
    playerStageSaveData.LoadData();
    PlayerUnlockStageMapSaveData.LoadData();

    const Prefs& prefs = GetPrefs();
    PlayerName = prefs.GetString(Keys::kName, "PlayerName");
    PlayerMoney = Stored::Number(Keys::kMoney, 0, 0, std::numeric_limits<int>::max());
    PlayerDiamond = Stored::Number(Keys::kDiamond, 0, 0, std::numeric_limits<int>::max());

    const ConstConfigData& config = ConstConfig::mData();
    // The free pieces stand in for slots where no choice has been stored yet.
    const std::array freePieces{config.freeBow, config.freeArrow, config.freeAim};
    for (std::size_t slot = 0; slot < mChoices.size(); ++slot) {
        mChoices[slot].chosen = prefs.GetInt(kChoiceKeys[slot], freePieces[slot]);
    }

    mRushCount = Stored::Count(Keys::kRushCount);
    mRushWinCount = Stored::Count(Keys::kRushWinCount);
    mRoundCount = Stored::Count(Keys::kRoundCount);
    mRoundWinCount = Stored::Count(Keys::kRoundWinCount);
}

// The sum is not capped, so rewards can go past the maximum. With a maximum of 5, going from 5 to
// 4 stamps a new recovery start and raises `ChangeTopTimeCount`; 4 to 3 only stamps; 4 to 5 leaves
// the stamp and raises both events.
void PlayerData::ChangeNowHP(int change) {
    const int maximum = GetPlayerMaximumLife();
    // Must be taken before the next statement changes the lives, or the step from full to not full
    // would go unseen.
    const bool wasFull = mNowHP >= maximum;
    GetPrefs().SetInt(Keys::kLives, mNowHP += change);
    const bool isFull = mNowHP >= maximum;

    // Stored before the events go out, so that a handler reading the start gets the new one.
    if (!isFull) SetStrHPRecoverTime(Now().ToString());
    if (isFull || wasFull) Profile().ChangeTopTimeCount();
    if (isFull) Profile().LivesFull();
    Log::Info("{}现在体力", mNowHP);
}

// The VIP extra is added on each call and never put into `PlayerMaxLife`, so it goes away with the
// subscription.
int PlayerData::GetPlayerMaximumLife() const {
    return PlayerMaxLife + (SubscribeManager::IsSubscribed() ? ConstConfig::mData().vipHpincrease : 0);
}

void PlayerData::SetStrHPRecoverTime(std::string_view time) {
    GetPrefs().SetString(Keys::kRecoveryStart, mRecoveryStart = time);
}

bool PlayerData::HasUnlimitedLives() const {
    return GetPlayerBuyThreeDaysEnergy() || GetPlayerBuyInfiniteEnergy() || IsNewPlayer;
}

bool PlayerData::GetPlayerBuyInfiniteEnergy() const {
    return GetPrefs().GetInt(Keys::kInfiniteEnergy) == 1;
}

// The end itself no longer counts as inside the window. Although const, this writes to the store:
// the first call that finds the window over blanks the stored end. A clock set before the purchase
// only gives false and leaves the window stored.
bool PlayerData::GetPlayerBuyThreeDaysEnergy() const {
    const auto bought = Stored::Date(Keys::kThreeDaysBought);
    if (bought && Now() < *bought) return false;  // the clock was turned back
    const auto end = Stored::Date(Keys::kThreeDaysEnd);
    if (!end) return false;
    if (Now() < *end) return true;
    GetPrefs().SetString(Keys::kThreeDaysEnd, "");
    return false;
}

DateTime PlayerData::GetPlayerThreeDaysEnergyEndDate() const {
    return Stored::Date(Keys::kThreeDaysEnd).value_or(Now());
}

// Only records the date; `IsNewPlayer` changes when `CheckIsNewPlayer` is next called.
void PlayerData::SetNewPlayerNoLimitLife(DateTime registered) {
    Log::Info("注册了{}", registered.ToString());
    Stored::SetDate(Keys::kRegistered, NewPlayerSignInDate.emplace(registered));
}

// Registered on Monday at 10:00 and checked on Tuesday at 08:00, the player is still new with 2
// hours left. Once the day is over, the flag is cleared, no event is raised and the last time left
// stays as it was.
void PlayerData::CheckIsNewPlayer(DateTime now) {
    constexpr TimeSpan kFirstDay = TimeSpan::FromDays(1);
    IsNewPlayer = NewPlayerSignInDate && now <= *NewPlayerSignInDate + kFirstDay;
    if (!IsNewPlayer) return;
    // Set before the event, whose handlers may ask for the time left.
    mNewPlayerTimeCount = *NewPlayerSignInDate + kFirstDay - now;
    Profile().NewPlayerDayBegan();
}

int PlayerData::NowChoose(EquipmentType type) const {
    const Choice& choice = mChoices.at(SlotOf(type));
    return choice.lent.value_or(choice.chosen);
}

// `at` comes first, so a type without a slot throws before anything is stored. A lent piece stays
// in use until `ClearTryEquipment`, even after a new choice.
void PlayerData::Choose(EquipmentType type, int id) {
    mChoices.at(SlotOf(type)).chosen = id;
    GetPrefs().SetInt(kChoiceKeys[SlotOf(type)], id);
    SetChooseEquipmentAction();
}

// The loan is neither stored nor announced by the event. The test for `None` is needed because the
// index below is unchecked.
void PlayerData::TryEquipment(int equipmentID) {
    const EquipmentType type = EquipmentManager::GetEquipmentType(equipmentID);
    if (type != EquipmentType::None) mChoices[SlotOf(type)].lent = equipmentID;
}

void PlayerData::ClearTryEquipment() {
    for (Choice& choice : mChoices) choice.lent.reset();
}

// Takes any number; the lower bound of 1 is applied only when the level is read back in the
// constructor.
void PlayerData::SetPlayerLevel(int level) {
    GetPrefs().SetInt(Keys::kLevel, PlayerLevel = level);
}

void PlayerData::SetPlayerNowEXP(int experience) {
    GetPrefs().SetInt(Keys::kExperience, PlayerNowEXP = experience);
}

void PlayerData::SetPlayerPrefer(PlayerPreferType prefer) {
    // Stored as the enum's number and cast straight back at loading, so the existing numbers must
    // keep their meaning.
    GetPrefs().SetInt(Keys::kPrefer, static_cast<int>(PlayerPrefer = prefer));
}

void PlayerData::AddGameCount() {
    CountAndReport(Keys::kGameCount, mGameCount, EAttributionDottingType::FlagBattle);
}

void PlayerData::AddInterCount() {
    CountAndReport(Keys::kInterCount, mInterCount, EAttributionDottingType::FlagInter);
}

void PlayerData::AddRVCount() {
    CountAndReport(Keys::kRVCount, mRvCount, EAttributionDottingType::FlagRv);
}

// The four match counters are only stored, unlike the three above, which are also reported to
// `Outlets`.
void PlayerData::SetFast_pvpCount() {
    GetPrefs().SetInt(Keys::kRushCount, ++mRushCount);
}

void PlayerData::SetFast_pvpCountWinCount() {
    GetPrefs().SetInt(Keys::kRushWinCount, ++mRushWinCount);
}

void PlayerData::SetRound_pvpCount() {
    GetPrefs().SetInt(Keys::kRoundCount, ++mRoundCount);
}

void PlayerData::SetRound_pvpWinCount() {
    GetPrefs().SetInt(Keys::kRoundWinCount, ++mRoundWinCount);
}

}  // namespace wm
