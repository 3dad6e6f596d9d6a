/*
 * Turns attribution event types into event names and sends them, with the player's analytics tag,
 * to the attribution service. A name is the enum's own or, for the events in a milestone table,
 * that name followed by a player counter, and between milestones nothing goes out. Apart from
 * that, it formats a line of device facts and builds a short comma-separated text from the build,
 * the account and the device id.
 */
#include "platform/analytics/GameDotting.h"

#include "engine/core/BuildInfo.h"
#include "engine/core/Log.h"
#include "frame/Config.h"
#include "frame/GameDataCenter.h"
#include "net/account/MsgAccountInfo.h"
#include "platform/EnumName.h"
#include "platform/services/OutsideServices.h"
#include "progress/SaveManager.h"

namespace wm {
namespace {

/// A counter that is reported at every `step` up to `last`.
struct Milestones {
    EAttributionDottingType type;
    int (PlayerData::*count)() const;
    int step, last;
};

// With step 5 and last 50, a gameCount of 10 gives the event's name followed by 10, while 12 and
// 55 give none.
constexpr Milestones kMilestones[] = {
    {EAttributionDottingType::FlagBattle, &PlayerData::gameCount, 5, 50},
    {EAttributionDottingType::FlagInter, &PlayerData::interCount, 5, 50},
    {EAttributionDottingType::FlagRv, &PlayerData::rvCount, 2, 20},
};

/// None for a counter between its milestones.
std::optional<std::string> EventName(EAttributionDottingType type) {
    const auto rule = std::ranges::find(kMilestones, type, &Milestones::type);
    if (rule == std::end(kMilestones)) return std::string(EnumName(type));
    // The counter is read at the moment of the call, so callers must raise it before they report.
    const int count = (Player().*rule->count)();
    // Zero divides evenly by every step, so it has to be ruled out on its own.
    if (count < 1 || count > rule->last || count % rule->step != 0) return std::nullopt;
    return fmt::format("{}{}", EnumName(type), count);
}

}  // namespace

void GameDotting::SetAttributionDotting(EAttributionDottingType type, AttributionValues values) {
    const std::optional<std::string> name = EventName(type);
    if (!name) return;
    if (Config::IsDebug()) return Log::Info(*name);
    const auto profile = SaveManager::Instance();
    // This replaces a "ConfigTag" that the caller passed in, and the tag is empty while there is
    // no profile.
    values["ConfigTag"] = profile ? profile->ServerConfigData.UseAnalyticsTag : "";
    Shared<OutsideServices>().attribution->Track(*name, values);
}

std::string GameDotting::GetSystemInfo() {
    const DeviceInfo device = World::Current().GetHost().Describe();
    return fmt::format(
        "设备模型：{}，设备名字{}，设备类型{}，处理器类型{}，内存大小{}， 操作系统{}，显卡类型{}， 最大贴图大小{}",
        device.model, device.name, device.kind, device.processor, device.memoryMegabytes, device.system,
        device.graphics, device.maxTextureSize);
}

void GameDotting::InitFistInfo() {
    constexpr int kNoPhone = 3;
    const MsgAccountInfo* account = GameDataCenter::Instance()->AccountInfo();
    // Without an account the text stays as it was.
    if (!account) return;
    // The argument of value_or is evaluated either way, so the profile is read even when the
    // service has an id.
    mFirstInfo = fmt::format("{},{},{},{},{},", BuildInfo::Version(), kNoPhone, account->regTime, account->uid,
                             Shared<OutsideServices>().attribution->DeviceId().value_or(Profile().mPcAfid));
}

}  // namespace wm
