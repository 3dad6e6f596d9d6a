#pragma once

#include <map>
#include <string>

#include "engine/core/Event.h"
#include "platform/analytics/EAttributionDottingType.h"
#include "progress/modes/PlayerGuideManager.h"

namespace wm {

enum class EquipmentType;

/// Every call that the rules of progress make to panels and services, so that the rules depend on none of them.
namespace Outlets {

// A service that the scene lacks is skipped.
void Attribute(EAttributionDottingType event, std::map<std::string, std::string> values = {});
void TrackEquipment(EquipmentType type, int id);
/// Coins or diamonds that were paid in place of something else.
void ReportRefund(int itemId, int amount);
void SwitchMusic(bool on);

/// The white flash between screens.
void Flash(Action atFullWhite);
/// Pays out the won stage when its result is on screen.
void SettleShownStageResult();
void OpenGuide(GuideType guideType, UIMatchType matchType, Object& target, Action onClick);
void OpenMatchingBackground(bool isFree);
void OpenRewardCenter(int tab);
void OpenFreeWheel();
/// That progress cannot be kept until there is room for it on the disk.
void TellProgressIsNotKept();
/// With a parent panel, the prompt closes with it.
void OpenRateUs(Object* parent);

}  // namespace Outlets
}  // namespace wm
