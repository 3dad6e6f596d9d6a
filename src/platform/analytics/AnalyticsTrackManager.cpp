/*
 * Turns game facts into named property lists and hands them to the analytics service. The event
 * methods build their own properties and pass them to TrackEvent, which adds the common ones, logs
 * the result and sends it. Facts about the player take another path, straight to SetUser or
 * SetUserOnce. Start configures the service and settles the register time before the first event,
 * because every event carries that time. After that, Update sends a heartbeat while the
 * configuration has it switched on.
 */
#include "platform/analytics/AnalyticsTrackManager.h"

#include <fmt/format.h>

#include "config/tables/ExConfig.h"
#include "engine/core/BuildInfo.h"
#include "engine/core/Log.h"
#include "platform/EnumName.h"
#include "platform/analytics/AttributionCallbacks.h"
#include "platform/services/OutsideServices.h"
#include "progress/SaveManager.h"
#include "progress/shop/SubscribeManager.h"

namespace wm {
namespace {

// Changing this key would hide the stored time, and a known player would get a new register time
// and a second `reg` event.
constexpr std::string_view kRegisterTimeKey = "UserRegisterTime";
constexpr const char* kChannel = "Android";
/// The code for an unknown region: the game does not ask where its player is.
constexpr const char* kCountry = "ZZ";

AnalyticsService& Service() {
    return *Shared<OutsideServices>().analytics;
}

const char* FlagText(bool flag) {
    return flag ? "True" : "False";
}

int VersusGames() {
    return Player().GetFast_pvpCount() + Player().GetRound_pvpCount();
}

int VersusWins() {
    return Player().GetFast_pvpCountWinCount() + Player().GetRound_pvpWinCount();
}

/// Every value that `Properties` can hold is one that the service takes.
bool CheckPropertiesFormat(const Properties&) {
    return true;
}

// Each pair starts with a space, so the text can follow the event's name directly: TrackPage(3)
// logs "page page=3 version=..." and so on. DateTime has its own ToString; the other types go
// through fmt.
std::string ToText(const Properties& properties) {
    const auto print = []<class T>(const T& value) {
        if constexpr (std::same_as<T, DateTime>) {
            return value.ToString();
        } else {
            return fmt::to_string(value);
        }
    };
    std::string text;
    for (const auto& [key, value] : properties) text += fmt::format(" {}={}", key, std::visit(print, value));
    return text;
}

}  // namespace

void AnalyticsTrackManager::Start() {
    Log::Info("Analytics is starting");
    ConfigureToken();

    const std::string stored = GetPrefs().GetString(kRegisterTimeKey);
    // A missing or unreadable time becomes the present one. It is written back at once, so later
    // starts read the same value.
    mRegisterTime = DateTime::Parse(stored).value_or(Now());
    GetPrefs().SetString(kRegisterTimeKey, mRegisterTime.ToString());
    // Only an empty store counts as a new player. A stored text that can't be parsed gets a new
    // time but sends no `reg`.
    if (stored.empty()) TrackEvent(EAnalyticsEvent::reg);
    TrackEvent(EAnalyticsEvent::login);

    TrackOnceInfo();
    // Set before TrackUserResourceInfo, which sends it as "last_login".
    mLastLogin = Now();
    TrackUserResourceInfo();
}

void AnalyticsTrackManager::ConfigureToken() {
    Service().Configure(GetSettings().Text("analytics-id"), GetSettings().Text("analytics-url"));
}

void AnalyticsTrackManager::Update() {
    // The timer stands still while the switch is 0, and goes on from where it stopped once the
    // switch is set.
    if (ExConfig::mData().syncSwitch == 0) return;
    mHeartBeatTimer -= DeltaTime();
    if (mHeartBeatTimer > 0) return;
    // Starts again from the full 5 without carrying over the excess, so one very long frame gives
    // a single beat. The first beat comes after 2 + 5 = 7, the later ones after 5.
    mHeartBeatTimer = kHeartBeatRateTime;
    GameSync();
}

void AnalyticsTrackManager::GameSync() {
    TrackEvent(EAnalyticsEvent::sync);
    Log::Info("心跳打点");
}

void AnalyticsTrackManager::TrackEvent(EAnalyticsEvent type, Properties properties) {
    // The common values follow the event's own. Nothing here looks for a repeated key, so a new
    // event property must not reuse a common name such as "coin" or "tag".
    std::ranges::move(CommonProperties(), std::back_inserter(properties));
    Log::Info("{}{}", EnumName(type), ToText(properties));
    if (CheckPropertiesFormat(properties)) Service().Track(EnumName(type), properties);
}

Properties AnalyticsTrackManager::CommonProperties() const {
    return {
        {"version", std::string(BuildInfo::Version())},
        {"channel", kChannel},
        {"regtime", mRegisterTime},
        {"uid", ""},
        {"coin", Player().PlayerMoney},
        {"diamond", Player().PlayerDiamond},
        {"sub_state", FlagText(SubscribeManager::IsSubscribed())},
        {"ad_state", FlagText(Profile().IsNoAds())},
        {"tag", Profile().ServerConfigData.UseAnalyticsTag},
        {"rank_level", Player().PlayerLevel},
        {"pvp_times", VersusGames()},
        {"pvp_vtimes", VersusWins()},
    };
}

void AnalyticsTrackManager::TrackBattle(EAnalyticsEvent event, EBattleStageType stageType, int stageId,
                                        EBattleResult result, int duration, bool isFirst, int star) {
    // Both events carry the stage. `end_battle` adds the result, duration, first-time flag and
    // stars, while `start_battle` ignores those arguments.
    Properties properties{{"stage_type", static_cast<int>(stageType)}, {"stage_id", stageId}};
    if (event == EAnalyticsEvent::end_battle) {
        // Refreshes the player's level and versus counts on the service before the end of the
        // battle is reported.
        TrackUserResourceInfo();
        properties.insert(properties.end(), {{"match_result", static_cast<int>(result)},
                                             {"match_duration", duration},
                                             {"is_first", int{isFirst}},
                                             {"star", star}});
    } else if (event != EAnalyticsEvent::start_battle) {
        // Other events are dropped here without being sent.
        return;
    }
    TrackEvent(event, std::move(properties));
}

// Shares the `get` event with TrackGetProp, but sends "item_type" where that one sends "item_id"
// and "get_type".
void AnalyticsTrackManager::TrackGetEquipment(int type, int num, int equipmentId) {
    TrackEvent(EAnalyticsEvent::get, {{"item_type", type}, {"item_para", equipmentId}, {"num", num}});
}

void AnalyticsTrackManager::TrackPreviewReward(EAnalyticsEvent event, int rewardID, bool isShowAd) {
    TrackEvent(event, {{"reward_id", rewardID}, {"is_show", int{isShowAd}}});
}

void AnalyticsTrackManager::TrackTask(EAnalyticsEvent event, int taskId) {
    TrackEvent(event, {{"task_id", taskId}});
}

// Both enums travel as numbers: a rewarded video asked for by PVE_Arena gives "ad_type" 2 and
// "ad_res" 3.
void AnalyticsTrackManager::TrackADShow(EAnalyticsEvent event, EAnalyticsAdType adType, EAdsSourceType adSource) {
    TrackEvent(event, {{"ad_type", static_cast<int>(adType)}, {"ad_res", static_cast<int>(adSource)}});
}

void AnalyticsTrackManager::TrackADSState(EAnalyticsEvent event, EAdsSourceType adSource) {
    TrackEvent(event, {{"ad_res", static_cast<int>(adSource)}});
}

void AnalyticsTrackManager::TrackGetProp(int propType, std::int64_t num, int getType, float para1, int para2,
                                         int itemPara) {
    TrackEvent(EAnalyticsEvent::get, {{"item_id", propType},
                                      {"item_para", itemPara},
                                      {"para1", para1},
                                      {"para2", para2},
                                      {"num", std::to_string(num)},
                                      {"get_type", getType}});
}

void AnalyticsTrackManager::TrackCostProp(int propType, std::int64_t num, int costType) {
    TrackEvent(EAnalyticsEvent::cost, {{"item_id", propType}, {"num", std::to_string(num)}, {"cost_type", costType}});
}

// The value goes out with `Clear` alone, as "bank_add"; `Rank_up` ignores it, and other events
// send nothing.
void AnalyticsTrackManager::TrackFunction(EAnalyticsEvent event, std::int64_t value) {
    if (event == EAnalyticsEvent::Rank_up) TrackEvent(event);
    if (event == EAnalyticsEvent::Clear) TrackEvent(event, {{"bank_add", std::to_string(value)}});
}

void AnalyticsTrackManager::TrackPage(int pageType) {
    TrackEvent(EAnalyticsEvent::page, {{"page", pageType}});
}

void AnalyticsTrackManager::TrackClick(int clickEvent) {
    TrackEvent(EAnalyticsEvent::click, {{"click", clickEvent}});
}

void AnalyticsTrackManager::TrackSpecialEvent(EAnalyticsEvent event, int specialEvent) {
    TrackEvent(event, {{"event", specialEvent}});
}

// mLastLogin is filled in by Start, so this must not run before it.
void AnalyticsTrackManager::TrackUserResourceInfo() {
    Service().SetUser({{"last_login", mLastLogin},
                       {"level", std::to_string(Player().PlayerLevel)},
                       {"pvp_times", VersusGames()},
                       {"pvp_vtimes", VersusWins()},
                       {"tag", Profile().ServerConfigData.UseAnalyticsTag}});
}

void AnalyticsTrackManager::TrackOnceInfo() {
    Service().SetUserOnce({{"uid", Profile().uid},
                           {"channel", kChannel},
                           {"country", kCountry},
                           {"afid", Shared<OutsideServices>().attribution->DeviceId().value_or("")},
                           {"regtime", mRegisterTime}});
}

void AnalyticsTrackManager::TrackMediaResource() {
    const auto callbacks = AttributionCallbacks::Instance();
    // Both the callbacks object and its "media_source" entry may be absent. Then nothing is sent
    // and nothing is scheduled, so the caller must call again once the answer has arrived.
    if (!callbacks) return;
    const auto source = callbacks->ConversionData.find("media_source");
    if (source != callbacks->ConversionData.end()) Service().SetUser({*source});
}

}  // namespace wm
