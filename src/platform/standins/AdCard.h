#pragma once

#include "engine/scene/Component.h"
#include "platform/services/AdNetwork.h"

namespace wm {

class Image;
class Label;

/// The game's own stand-in for an ad: a playing tip that covers the screen. As a video it has a ring that fills in
/// real time, and closing it before the ring is full earns nothing; as an interstitial it closes at any tap.
class AdCard : public Component {
public:
    void Describe(Fields& fields) override;
    /// `turn` chooses the tip; they come round in order.
    void Open(AdFormat format, int turn);

    Event<> Watched;
    Event<> Closed;

private:
    enum class Stage { Counting, Done, Gone };

    void Update() override;
    void ShowTime();
    void Finish();
    void Close();

    float mSeconds = 3;
    std::vector<std::string> mTips;
    Handle<Label> mTip, mCount;
    Handle<Image> mRing;
    Handle<Object> mCounting, mEarned, mTapAnywhere;

    Stage mStage = Stage::Done;
    float mElapsed = 0;
};

}  // namespace wm
