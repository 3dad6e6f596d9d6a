/*
 * Connects the buttons of a cheat panel to changes in the player's data, the stage progress and
 * the shared game settings. Describe registers the actions by name, wrapping them so that the
 * opener's refresh callback runs after the effect. Init loads the four battle toggles from the
 * shared settings, and SetBattleCheats writes them back together. Unlocking a map hands out stars
 * before it tries the map itself, because the normal star check still applies.
 */
#include "tools/cheats/pkUIGMPanel.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/ui/Widgets.h"
#include "engine/ui/controls/TextInput.h"
#include "frame/GameDataCenter.h"
#include "frame/panels/NewUIManager.h"
#include "progress/SaveManager.h"
#include "progress/stages/StageInforManager.h"
#include "progress/stages/StageMapUnlockManager.h"
#include "widgets/dialogs/UICommonTipPanel.h"

namespace wm {
namespace {

constexpr int kAllStars = 3;

/// Nothing becomes one, and the largest count stays as it is.
int Doubled(int count) {
    // Doubling in 64 bits keeps a count above 1,073,741,823 from overflowing before the clamp
    // brings it back into the range of int.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{count} * 2, 1, std::numeric_limits<int>::max()));
}

void UnlockMap(int index, int mapID) {
    // The stars come first, since they count towards the total that SetUnLockStageMapByID compares
    // with the price.
    pkUIGMPanel::UnLockByMapAndIndex(index, mapID);
    StageMapUnlockManager::SetUnLockStageMapByID(MapStarsC::GetDataById(mapID).id);
}

void UnlockEverything() {
    // The order of the table matters: a map is tried with the stars handed out so far, its own
    // included.
    for (const MapStarsData& map : MapStarsC::mMaps()) UnlockMap(map.mapStageNumber, map.id);
}

void EndFirstDay() {
    Player().SetNewPlayerNoLimitLife(DateTime{});
    Player().IsNewPlayer = false;
}

}  // namespace

WINDMARK_COMPONENT(pkUIGMPanel);

void pkUIGMPanel::Describe(Fields& fields) {
    fields.Ref("Txt_UnLockMap", Txt_UnLockMap).Ref("Txt_UnlockStage", Txt_UnlockStage).Ref("BtnWheel", BtnWheel);
    fields.Ref("UseLocalTime", UseLocalTime).Ref("AnalyticsTagText", AnalyticsTagText);
    fields.Ref("BtnInfinite", BtnInfinite)
        .Ref("BtnDoubleScore", BtnDoubleScore)
        .Ref("BtnNoWind", BtnNoWind)
        .Ref("BtnNoBowInertia", BtnNoBowInertia);

    // The effect is copied into the action, because this lambda's parameters are gone when the
    // button is pressed. The refresh callback is read at the press, so the opener can set it after
    // Describe or leave it empty.
    const auto cheat = [&](std::string_view name, Action effect) {
        fields.Action(name, [this, effect] {
            effect();
            if (ReflashMainTopPlayerDate) ReflashMainTopPlayerDate();
        });
    };
    cheat("Close", [this] { RemoveSelfUI(); });
    cheat("SetBattleCheats", [this] { SetBattleCheats(); });
    cheat("UnlockAllStage", UnlockEverything);
    cheat("UnlockStage", [this] { UnlockEnteredStage(); });
    cheat("DoubleCoin", [] { Profile().SetPlayerMoney(Doubled(Player().PlayerMoney), true); });
    cheat("DoubleDiamond", [] { Profile().SetPlayerDiamond(Doubled(Player().PlayerDiamond), true); });
    // This passes the difference, where the two above pass the new count. With 5 lives Doubled
    // gives 10 and 5 is passed; with none, 1 is passed.
    cheat("DoubleLive", [] { Profile().SetPlayerLife(Doubled(Player().NowHP()) - Player().NowHP(), true); });
    cheat("Restart", [] { GetPrefs().EraseAll(); });
    // The stage field doubles as the input for the address, so its text is taken as it stands
    // instead of being parsed.
    cheat("IP", [this] { Profile().debugProxyAddress = Txt_UnlockStage->Text(); });
    cheat("Exp1", [] { Player().SetPlayerLevel(Player().GetPlayerLevel() + 1); });
    cheat("Exp2", [] { Player().SetPlayerLevel(Player().GetPlayerLevel() + 10); });
    cheat("NewPlayer", EndFirstDay);
    cheat("LocalTime", [this] {
        // The opposite of the running setting is stored first and then read back, so the label and
        // the running flag follow the profile.
        Profile().SetUseLocalTime(!GameDataCenter::Instance()->IsUseLocalTime);
        SetLocalTime(Profile().GetUseLocalTime());
    });
    cheat("Wheel", [this] {
        GameDataCenter::Instance()->IsGMWheelPlay = true;
        BtnWheel->SetActive(false);
        Log::Info("GameDataCenter.Instance.IsGMWheelPlayTrue");
    });
}

void pkUIGMPanel::Awake() {
    SetLocalTime(Profile().GetUseLocalTime());
}

void pkUIGMPanel::Init() {
    AnalyticsTagText->SetText("当前配置：" + Profile().ServerConfigData.UseAnalyticsTag);
    // Starting from the current cheats means that applying the panel unchanged leaves them as they
    // were.
    const BattleCheats cheats = GameDataCenter::Instance()->Cheats;
    BtnInfinite->SetOn(cheats.endlessArrows);
    BtnDoubleScore->SetOn(cheats.doubleScore);
    BtnNoWind->SetOn(cheats.noWind);
    BtnNoBowInertia->SetOn(cheats.noInertia);
    HoldBlur();
}

void pkUIGMPanel::SetBattleCheats() {
    // The braces fill the cheats by position, so this order has to match the order of the struct's
    // members. Init pairs the same toggles with the members by name.
    GameDataCenter::Instance()->Cheats = {BtnInfinite->IsOn(), BtnDoubleScore->IsOn(), BtnNoWind->IsOn(),
                                          BtnNoBowInertia->IsOn()};
}

void pkUIGMPanel::SetLocalTime(bool on) {
    GameDataCenter::Instance()->IsUseLocalTime = on;
    UseLocalTime->SetText(on ? "本地时间 True" : "本地时间 False");
}

void pkUIGMPanel::UnlockEnteredStage() {
    const std::optional<int> map = ParseInt(Txt_UnLockMap->Text()), index = ParseInt(Txt_UnlockStage->Text());
    // Both numbers must parse before anything is unlocked, so a bad entry in one field leaves the
    // progress untouched.
    if (!map || !index) return;
    UnlockMap(*index, *map);
    Log::Info("GM关卡解锁{0}瓜", *index);
}

void pkUIGMPanel::UnLockByMapAndIndex(int index, int mapID) {
    const MapStarsData& map = MapStarsC::GetDataById(mapID);
    // For a map of 20 stages, 50 becomes 20 and 0 becomes 1. The map needs at least one stage,
    // because clamp requires its bounds to be in order.
    const int last = std::clamp(index, 1, map.mapStageNumber);
    for (int position = 1; position <= last; ++position) {
        // Only the last position asks for the next stage to be opened, as the ones before it are
        // followed by a stage that gets its stars in this loop.
        StageInforManager::SetStageStar(StageInforManager::GetStageIDByIndex(position, map.id), kAllStars,
                                        position == last);
    }
}

void pkUIGMPanel::CreatCommonTipsPanel(std::string info) {
    // The text is captured by copy, so the callback does not depend on this function's parameter
    // still being alive.
    NewUIManager::Instance()->AddUI(
        "pkUICommonTipPanel", UIMatchType::Height, UiType::Top,
        [info](UICommonTipPanel& tip) { tip.Init("Tips", info, "OK", {}, false, {}, true); });
}

}  // namespace wm
