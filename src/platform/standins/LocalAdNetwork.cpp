/*
 * Plays an ad service by means of a queue of actions, from which Step runs one at a time. A
 * request marks its unit as loaded; Show takes that mark away, stops game time and opens a card.
 * What the card raises goes back through the queue, so Rewarded reaches the listeners ahead of
 * Closed.
 */
#include "platform/standins/LocalAdNetwork.h"

#include "engine/scene/Templates.h"
#include "platform/standins/AdCard.h"

namespace wm {

void LocalAdNetwork::Initialise(const std::string&) {
    // Each run begins at another tip.
    mCardsShown = Now().TimeOfDay().Seconds();
    mLater.push_back([this] { Initialised(); });
}

void LocalAdNetwork::Request(AdFormat format, const std::string& unit) {
    mLater.push_back([this, format, unit] {
        mLoaded.insert({format, unit});
        On(format).Loaded(unit);
    });
}

void LocalAdNetwork::Show(AdFormat format, const std::string& unit) {
    // The loaded ad is used up even if a card is already on screen, so the caller must request
    // another after ShowFailed.
    const bool wasLoaded = mLoaded.erase({format, unit}) > 0;
    Object* card = wasLoaded && !mCard ? Instantiate("Prefabs/Logic/pkAdCard") : nullptr;
    if (!card) return mLater.push_back([this, format, unit] { On(format).ShowFailed(unit, "no card can be shown"); });

    mTimeScaleBefore = World::Current().TimeScale();
    World::Current().SetTimeScale(0);
    RaiseLater(On(format).Shown, unit);

    mCard = card->Require<AdCard>();
    mCard->Watched.Subscribe(this, [this, format, unit] { RaiseLater(On(format).Rewarded, unit); });
    mCard->Closed.Subscribe(this, [this, format, unit] { Close(format, unit); });
    mCard->Open(format, mCardsShown++);
}

void LocalAdNetwork::Close(AdFormat format, const std::string& unit) {
    // A time scale that other code set while the card was up is left alone.
    if (World::Current().TimeScale() == 0) World::Current().SetTimeScale(mTimeScaleBefore);
    RaiseLater(On(format).Closed, unit);
}

void LocalAdNetwork::RaiseLater(const Event<const std::string&>& event, const std::string& unit) {
    // The event is a member of this object and can be held by reference, but the unit is copied
    // because the caller's string may be gone by then.
    mLater.push_back([&event, unit] { event(unit); });
}

void LocalAdNetwork::Step() {
    if (mLater.empty()) return;
    const Action next = std::move(mLater.front());
    // The action leaves the queue before it runs, and whatever it adds waits for a later Step.
    mLater.pop_front();
    next();
}

}  // namespace wm
