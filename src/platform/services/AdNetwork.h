#pragma once

#include <string>

#include "engine/core/Event.h"

namespace wm {

enum class AdFormat { Interstitial, RewardedVideo };

/// An advertising service. Its events come on the main thread, and never inside the call that causes them.
class AdNetwork {
public:
    /// The first argument is the ad unit, the second an error text.
    struct Events {
        Event<const std::string&> Loaded, Shown, Clicked, Closed;
        /// For videos only, before `Closed`.
        Event<const std::string&> Rewarded;
        Event<const std::string&, const std::string&> LoadFailed, ShowFailed;
    };

    virtual ~AdNetwork() = default;

    virtual void Initialise(const std::string& unit) = 0;
    virtual void LoadAdapters(AdFormat, const std::vector<std::string>&) {}
    virtual void Request(AdFormat format, const std::string& unit) = 0;
    virtual bool IsReady(AdFormat format, const std::string& unit) const = 0;
    /// Uses up the loaded ad, and ends in either `Closed` or `ShowFailed`.
    virtual void Show(AdFormat format, const std::string& unit) = 0;

    Events& On(AdFormat format) { return format == AdFormat::Interstitial ? mInterstitial : mRewardedVideo; }
    Event<> Initialised;

private:
    Events mInterstitial, mRewardedVideo;
};

}  // namespace wm
