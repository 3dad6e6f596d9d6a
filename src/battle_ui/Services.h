#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "platform/ads/EAdsSourceType.h"
#include "platform/analytics/EAttributionDottingType.h"

namespace wm {

/// Short ways to the services that most battle panels use.
namespace BattleServices {

/// `placement` is one of ExConfig's ad values. `answer` runs once, on a later frame.
void ShowAd(EAdsSourceType source, int placement, std::function<void(bool)> answer);
void Attribute(EAttributionDottingType event);
/// The white flash, above all panels. It belongs to none, so it fades out whatever `atFullWhite` closes.
void Flash(Action atFullWhite);

}  // namespace BattleServices

}  // namespace wm
