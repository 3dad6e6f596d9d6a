#pragma once

#include <deque>
#include <set>

#include "engine/scene/World.h"
#include "platform/services/AdNetwork.h"

namespace wm {

class AdCard;

/// Stands in for an advertising service: every request is filled, and every ad is an AdCard. Events come one a frame.
/// Game time stands still while a card shows, as it does behind a real ad.
class LocalAdNetwork : public AdNetwork, public System {
public:
    LocalAdNetwork() : System(Phase::Input) {}

    void Initialise(const std::string& unit) override;
    void Request(AdFormat format, const std::string& unit) override;
    bool IsReady(AdFormat format, const std::string& unit) const override { return mLoaded.contains({format, unit}); }
    void Show(AdFormat format, const std::string& unit) override;
    void Step() override;

private:
    void Close(AdFormat format, const std::string& unit);
    void RaiseLater(const Event<const std::string&>& event, const std::string& unit);

    std::deque<Action> mLater;
    std::set<std::pair<AdFormat, std::string>> mLoaded;
    Handle<AdCard> mCard;
    int mCardsShown = 0;
    float mTimeScaleBefore = 1;
};

}  // namespace wm
