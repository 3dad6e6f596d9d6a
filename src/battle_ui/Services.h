#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "platform/ads/EAdsSourceType.h"
#include "platform/analytics/EAttributionDottingType.h"

namespace wm {

class Object;

/// Short ways to the services that most battle panels use.
namespace BattleServices {

/// `placement` is one of ExConfig's ad values. `answer` runs once, on a later frame.
void ShowAd(EAdsSourceType source, int placement, std::function<void(bool)> answer);
void Attribute(EAttributionDottingType event);
/// The ids of the bow, the arrow and the sight in use, as reports name them.
std::string EquipmentText();
/// The word and the voice that end a game.
void ShowFinish(Object& parent);

}  // namespace BattleServices

}  // namespace wm
