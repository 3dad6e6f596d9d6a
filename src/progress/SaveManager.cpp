/*
 * Loads the whole profile once and then serves as the place through which it is changed.
 * `LoadData` creates the `PlayerData`, reads identity, wheels, settings and daily state, and only
 * then lets `PlayerData::InitData` read its second half. Setters follow one pattern: update the
 * field, store it, then raise an event or apply the setting, so listeners see the new value.
 * `Update` works only while the store cannot save. The rest keeps the computer opponent and the
 * new player's countdown, neither of which is stored here.
 */
#include "progress/SaveManager.h"

#include <limits>

#include "config/DebugLog.h"
#include "config/tables/ItemId.h"
#include "config/tables/VersusTables.h"
#include "engine/render/RenderScene.h"
#include "frame/GameMain.h"
#include "frame/util/TimeTool.h"
#include "progress/Outlets.h"
#include "progress/daily/RateUsManager.h"
#include "progress/daily/TasksManager.h"
#include "progress/profile/Keys.h"
#include "progress/profile/Stored.h"
#include "progress/shop/PackManager.h"
#include "progress/shop/SubscribeManager.h"

namespace wm {
namespace {

// One name for starting, testing and cancelling the repeating call; all three must use the same.
constexpr std::string_view kCountdownCall = "TimeCount";

// Adds in 64 bits and then clamps: 2147483600 + 100 gives 2147483647 rather than overflowing.
int SaturatingSum(int a, int b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

std::string FaceSprite(int face) {
    return fmt::format("Face/{}", face);
}

}  // namespace

WINDMARK_COMPONENT(SaveManager);

// Checks first, so that a call made too early ends in an exception and not in a null dereference.
PlayerData& Player() {
    if (!SaveManager::IsLoaded()) throw std::logic_error("The profile has not loaded yet");
    return *Profile().playerData;
}

bool SaveManager::IsLoaded() {
    return Instance() && Instance()->playerData;
}

void SaveManager::LoadData() {
    // Makes a second call harmless; without it, the profile would be replaced and references to
    // the old one would dangle.
    if (playerData) return;
    ServerConfigData.LoadData();
    // From here on `IsLoaded` is true and `Player()` works, which later loading steps may need.
    // Inside the `PlayerData` constructor it is still false.
    playerData = std::make_unique<PlayerData>();
    LoadIdentity();
    LoadWheels();
    LoadSettings();
    LoadDailyState();
    if (GetPrefs().GetInt(Keys::kSaveID) != NowSaveID) GetPrefs().SetInt(Keys::kSaveID, NowSaveID);
    // Comes after `LoadDailyState`, because it relies on the day having been settled.
    playerData->InitData();
    TasksManager::Instance().LoadData();
    PackSaveData::Instance().LoadData();
}

void SaveManager::Update() {
    Prefs& prefs = GetPrefs();
    if (prefs.IsSaving()) return;
    // Counts real seconds down from 5, so the first retry comes 5 seconds into the trouble and not
    // at once. The remainder is kept if saving resumes in between.
    if ((mRetryIn -= World::Current().RealDeltaTime()) <= 0) {
        mRetryIn = kSecondsBetweenRetries;
        prefs.Retry();
    }
    // In the lobby at rest, where a message box interrupts no play and no page that is on its way.
    const GameMain* game = GameMain::Instance();
    // `IsSaving` is asked again because the retry just above may have worked, and then there is
    // nothing to tell.
    if (prefs.IsSaving() || mToldUnsaved || !game || game->CurGameStateType() != EGameStateType::LobbyFinish) return;
    // Never cleared, so a second failure in the same run is retried but not announced again.
    mToldUnsaved = true;
    Outlets::TellProgressIsNotKept();
}

void SaveManager::LoadIdentity() {
    Prefs& prefs = GetPrefs();
    uid = prefs.GetString(Keys::kUid);
    sync = prefs.GetString(Keys::kSync);
    // The current time in milliseconds serves as the id when none is stored. Writing it back on
    // the next line makes the first run's value the lasting one.
    mPcAfid = prefs.GetString(Keys::kInstallID, std::to_string(World::Current().GetHost().UnixTime().milliseconds));
    prefs.SetString(Keys::kInstallID, mPcAfid);
    ChangeNames = prefs.GetString(Keys::kChangeNames);
    PlayerPlayStateCount = Stored::Count(Keys::kPlayStateCount);
    IsPassTutorialPVE = Stored::Flag(Keys::kPassedTutorial);
    IsPayUser = Stored::Flag(Keys::kPayUser);
    mIsNoAds = Stored::Flag(Keys::kNoAds);
}

// All four are on unless stored otherwise. Music and picture quality have to be passed on here to
// take effect; sound and vibration are only kept in their fields.
void SaveManager::LoadSettings() {
    Setting_Music = Stored::Flag(Keys::kMusic, true);
    Setting_Sound = Stored::Flag(Keys::kSound, true);
    Setting_Shark = Stored::Flag(Keys::kVibration, true);
    Setting_HighQuality = Stored::Flag(Keys::kHighQuality, true);
    Outlets::SwitchMusic(Setting_Music);
    Shared<RenderScene>().SetHighQuality(Setting_HighQuality);
}

void SaveManager::LoadDailyState() {
    Reward_Free_LastDate = Stored::Date(Keys::kRewardFreeDate);
    Reward_AD_LastDate = Stored::Date(Keys::kRewardAdDate);
    // The index counts from 1, so a stored 0 is raised to 1.
    Reward_AD_Index = std::max(1, Stored::Count(Keys::kRewardAdIndex));
    // Must follow the reads above, since the reset overwrites both the date and the index.
    if (Stored::IsNewDaySince(Reward_AD_LastDate)) ResetRewardCenter();

    SubscribeManager::ResetTryEquipmentInfo();

    // Without a stored day, today is taken as the day of the last prompt, but it is not written to
    // the store.
    LastSignedDate = Stored::Date(Keys::kRatePromptDate).value_or(Now().Date());
    IsRateUs = GetPrefs().GetInt(Keys::kRated);
    RateUsManager::InitData();
}

// With `isReflash` false the count is stored without an event, and the caller has to see to the
// display.
void SaveManager::SetPlayerMoney(int money, bool isReflash) {
    GetPrefs().SetInt(Keys::kMoney, playerData->PlayerMoney = money);
    if (isReflash) ReFlashCoin();
}

void SaveManager::SetPlayerDiamond(int diamond, bool isReflash) {
    GetPrefs().SetInt(Keys::kDiamond, playerData->PlayerDiamond = diamond);
    if (isReflash) ReFlashDia();
}

// `isReflash` governs only the event raised here; `ChangeNowHP` raises its own events in either
// case.
void SaveManager::SetPlayerLife(int change, bool isReflash) {
    playerData->ChangeNowHP(change);
    if (isReflash) ChangeTopShowPlayerDate();
}

// Coins and diamonds are turned into new totals that stop at the limits of int, while lives are
// passed on as a change. An unknown item changes nothing.
bool SaveManager::AddCurrency(int itemId, int amount, bool isReflash) {
    switch (itemId) {
        case ItemId::kCoins: SetPlayerMoney(SaturatingSum(playerData->PlayerMoney, amount), isReflash); break;
        case ItemId::kDiamonds: SetPlayerDiamond(SaturatingSum(playerData->PlayerDiamond, amount), isReflash); break;
        case ItemId::kLives: SetPlayerLife(amount, isReflash); break;
        default: return false;
    }
    return true;
}

// The stored number leaves out the VIP extra. The current lives stay as they are, so a player who
// was full may now be below the maximum.
void SaveManager::SetPlayerMaximumLife(int count) {
    GetPrefs().SetInt(Keys::kMaximumLife, playerData->PlayerMaxLife += count);
    ReFlashLife();
    Log::Info("存储了玩家体力上限{}", playerData->PlayerMaxLife);
}

void SaveManager::FillLives(bool isReflash) {
    const int missing = playerData->GetPlayerMaximumLife() - playerData->NowHP();
    // With 7 lives and a maximum of 5, `missing` is -2 and the surplus is left alone. A difference
    // of 0 still goes through, so the events for full lives are raised.
    if (missing >= 0) SetPlayerLife(missing, isReflash);
}

void SaveManager::SaveBuyInfiniteEnergy() {
    constexpr int kBonusLives = 10;
    GetPrefs().SetInt(Keys::kInfiniteEnergy, 1);
    // Raised after the flag is stored, so a handler that asks `HasUnlimitedLives` already gets
    // true.
    InfiniteEnergyBought();
    SetPlayerLife(kBonusLives, false);
}

void SaveManager::SaveBuyThreeDaysEnergy() {
    FillLives(true);
    // Filling to the maximum does not stamp the recovery start, so it is set by hand.
    playerData->SetStrHPRecoverTime(Now().ToString());
    SetThreeDaysBuyDate();
    // A running window is extended; one that ran out unnoticed does not eat into the new one.
    const DateTime start = std::max(Now(), playerData->GetPlayerThreeDaysEnergyEndDate());
    // With one day left, the new end is 4 days from now; with a window that ended yesterday, it is
    // 3 days from now.
    Stored::SetDate(Keys::kThreeDaysEnd, start + TimeSpan::FromDays(3));
    // Last, when both the purchase date and the end are stored and `GetPlayerBuyThreeDaysEnergy`
    // can answer.
    ThreeDaysEnergyBought();
}

void SaveManager::SetThreeDaysBuyDate() {
    Stored::SetDate(Keys::kThreeDaysBought, Now());
}

std::optional<DateTime> SaveManager::GetThreeDaysBuyDate() const {
    return Stored::Date(Keys::kThreeDaysBought);
}

void SaveManager::SetPlayerNowChoose(EquipmentType type, int id) {
    playerData->Choose(type, id);
}

void SaveManager::SetPlayerName(std::string_view name) {
    GetPrefs().SetString(Keys::kName, playerData->PlayerName = name);
}

void SaveManager::SaveChangeName(std::string_view name) {
    GetPrefs().SetString(Keys::kChangeNames, ChangeNames = name);
}

void SaveManager::SetPlayerFace(int face) {
    GetPrefs().SetInt(Keys::kFace, playerData->Face = face);
    ChangeTopShowPlayerFace();
}

std::string SaveManager::GetPlayerFace() const {
    return FaceSprite(playerData->Face);
}

void SaveManager::SaveUid(std::string_view newUid) {
    GetPrefs().SetString(Keys::kUid, uid = newUid);
}

void SaveManager::SaveSync(std::string_view newSync) {
    GetPrefs().SetString(Keys::kSync, sync = newSync);
}

// Tutorials other than PVE are ignored. A repeated pass is stored and reported again.
void SaveManager::PassTutorial(ETutorialStageType type) {
    if (type != ETutorialStageType::PVE) return;
    Stored::SetFlag(Keys::kPassedTutorial, IsPassTutorialPVE = true);
    Outlets::Attribute(EAttributionDottingType::pass_tutorial_pve);
}

void SaveManager::SetPlayerPlayStateCount() {
    GetPrefs().SetInt(Keys::kPlayStateCount, ++PlayerPlayStateCount);
}

void SaveManager::SetSetting_Music(bool on) {
    Stored::SetFlag(Keys::kMusic, Setting_Music = on);
    Outlets::SwitchMusic(on);
}

// Nothing is switched here, unlike with music; the new value takes effect where the field is read.
void SaveManager::SetSetting_Sound(bool on) {
    Stored::SetFlag(Keys::kSound, Setting_Sound = on);
}

void SaveManager::SetSetting_Shark(bool on) {
    Stored::SetFlag(Keys::kVibration, Setting_Shark = on);
}

void SaveManager::SetSetting_HighQuality(bool on) {
    Stored::SetFlag(Keys::kHighQuality, Setting_HighQuality = on);
    Shared<RenderScene>().SetHighQuality(on);
}

void SaveManager::SavePlayerLanguages(SystemLanguage language) {
    GetPrefs().SetString(Keys::kLanguage, LanguageName(language));
    ReFlashLanguages();
}

// Languages are stored by name. No name gives English silently; a name that matches no language is
// reported first and then gives English too.
SystemLanguage SaveManager::GetPlayerLanguages() const {
    const std::string name = GetPrefs().GetString(Keys::kLanguage);
    const auto language = LanguageNamed(name);
    if (!language && !name.empty()) Stored::ReportGarbled(Keys::kLanguage);
    return language.value_or(SystemLanguage::English);
}

void SaveManager::SetUseLocalTime(bool on) {
    GetPrefs().SetString(Keys::kUseLocalTime, on ? "True" : "False");
}

// Only the exact text "True" counts as on, so the spelling must agree with `SetUseLocalTime`.
bool SaveManager::GetUseLocalTime() const {
    return GetPrefs().GetString(Keys::kUseLocalTime) == "True";
}

void SaveManager::SetPayUser() {
    // Writes only on the first payment; later calls leave the store alone.
    if (!IsPayUser) Stored::SetFlag(Keys::kPayUser, IsPayUser = true);
}

void SaveManager::SetNoAds() {
    Stored::SetFlag(Keys::kNoAds, mIsNoAds = true);
}

// The purchase and the subscription are kept apart, so the end of VIP does not take away what was
// bought.
bool SaveManager::IsNoAds() const {
    return mIsNoAds || SubscribeManager::IsSubscribed();
}

void SaveManager::SetRewardFreeTime(DateTime time) {
    Stored::SetDate(Keys::kRewardFreeDate, Reward_Free_LastDate.emplace(time));
}

void SaveManager::SetRewardADTime(DateTime time) {
    Stored::SetDate(Keys::kRewardAdDate, Reward_AD_LastDate.emplace(time));
}

void SaveManager::SetRewardADIndex(int index) {
    GetPrefs().SetInt(Keys::kRewardAdIndex, Reward_AD_Index = index);
}

void SaveManager::ResetRewardCenter() {
    // Groups the two writes until the end of the scope, so that the index and its date change
    // together. It needs a name: a temporary would end before the first write.
    const Prefs::Transaction newDay(GetPrefs());
    SetRewardADIndex(1);
    SetRewardADTime(Now());
}

// Writes the store but not `IsRateUs`, which keeps the value loaded at the start of this run.
void SaveManager::SetIsRateUs() {
    GetPrefs().SetInt(Keys::kRated, 1);
}

void SaveManager::SetRateUsSignDate() {
    GetPrefs().SetString(Keys::kRatePromptDate, Now().ToDateString());
}

// Row keys start at 1. The pointer refers to a row of the config table, which this class does not
// own.
void SaveManager::RandomAIInfo() {
    const auto& opponents = AiInfoC::mAiInfoC();
    mAiInfoData = &opponents[GetRandom().Int(1, opponents.Count())];
    DebugLog("玩家2：{0}", mAiInfoData->nickname);
}

// Draws an opponent on first use and then keeps it until `RandomAIInfo` is called again, so name
// and face belong to the same one.
const AiInfoData& SaveManager::GetAiInfoData() {
    if (!mAiInfoData) RandomAIInfo();
    return *mAiInfoData;
}

const std::string& SaveManager::GetAIName() {
    return GetAiInfoData().nickname;
}

std::string SaveManager::GetAIFace() {
    return FaceSprite(GetAiInfoData().pic);
}

std::optional<DateTime> SaveManager::GetTime(std::string_view timeStamp) {
    return TimeUtil::Unix2DateTime(timeStamp);
}

// If the countdown is already running, only the time left is replaced; a second repeating call
// would take off two seconds per second. The call does not stop at zero by itself, so the value
// can turn negative.
void SaveManager::SetMainPanelTimerCount(TimeSpan left) {
    mTimerCount = left;
    if (IsInvoking(kCountdownCall)) return;
    InvokeRepeating(kCountdownCall, 0, 1, [this] { mTimerCount = *mTimerCount - TimeSpan::FromSeconds(1); });
}

void SaveManager::StopTimeCount() {
    CancelInvoke(kCountdownCall);
}

// The value stays after the stop, so asking again gives the same time left.
std::optional<TimeSpan> SaveManager::GetTimer() {
    StopTimeCount();
    return mTimerCount;
}

}  // namespace wm
