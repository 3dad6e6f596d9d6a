/*
 * Looks up each ad unit id in the settings at every call, so callers name the kind of ad and the
 * setting keys stay in one place.
 */
#pragma once

#include "engine/scene/World.h"

/// The game's ad units at the advertising service.
namespace wm::AdUnitIdConfig {

inline const std::string& bannerAdUnitId() {
    return GetSettings().Text("banner-ad-unit");
}
inline const std::string& interstitialAdUnitId() {
    return GetSettings().Text("interstitial-ad-unit");
}
inline const std::string& interstitialPreMatchAdUnitId() {
    return GetSettings().Text("prematch-ad-unit");
}
inline const std::string& rewardedAdUnitId() {
    return GetSettings().Text("rewarded-ad-unit");
}

}  // namespace wm::AdUnitIdConfig
