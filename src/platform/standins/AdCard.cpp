/*
 * Runs one ad card from opening to closing. A video starts in Counting, where Update adds up real
 * time until the ring is full and Finish raises Watched. An interstitial starts in Done and waits
 * for the Close action.
 */
#include "platform/standins/AdCard.h"

#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"

namespace wm {

WINDMARK_COMPONENT(AdCard);

void AdCard::Describe(Fields& fields) {
    fields.Value("seconds", mSeconds).Value("tips", mTips);
    fields.Ref("Tip", mTip).Ref("Count", mCount).Ref("Ring", mRing);
    fields.Ref("Counting", mCounting).Ref("Earned", mEarned).Ref("TapAnywhere", mTapAnywhere);
    fields.Action("Close", [this] { Close(); });
}

void AdCard::Open(AdFormat format, int turn) {
    const bool isVideo = format == AdFormat::RewardedVideo;
    // The remainder brings the tips round: with 4 tips, turn 5 shows the one at index 1.
    if (!mTips.empty()) mTip->SetKey(mTips[turn % mTips.size()]);
    mStage = isVideo ? Stage::Counting : Stage::Done;
    mCounting->SetActive(isVideo);
    mTapAnywhere->SetActive(!isVideo);
    ShowTime();
}

void AdCard::Update() {
    if (mStage != Stage::Counting) return;
    mElapsed += World::Current().RealDeltaTime();
    ShowTime();
    if (mElapsed >= mSeconds) Finish();
}

void AdCard::ShowTime() {
    mRing->SetFillAmount(mElapsed / mSeconds);
    // Rounding up shows 3 while 2.1 seconds are left.
    mCount->SetNumber(std::lround(std::ceil(mSeconds - mElapsed)));
}

void AdCard::Finish() {
    mStage = Stage::Done;
    mCounting->SetActive(false);
    mEarned->SetActive(true);
    Watched();
}

void AdCard::Close() {
    // The exchange lets only the first call through, so Closed is raised once however often the
    // player taps.
    if (std::exchange(mStage, Stage::Gone) == Stage::Gone) return;
    GetObject().Destroy();
    Closed();
}

}  // namespace wm
