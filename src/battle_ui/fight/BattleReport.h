/*
 * Sends one analytics event when a battle begins and one when it ends. Begin keeps the battle's
 * type, stage and start time for End, so it has to be called first.
 */
#pragma once

#include "engine/scene/World.h"
#include "platform/analytics/AnalyticsTrackManager.h"

namespace wm {

/// Tells analytics of a one-player battle's start and of its end, with the time between.
class BattleReport {
public:
    void Begin(EBattleStageType type, int stage, bool isFirst) {
        mDotState = type;
        mStage = stage;
        mIsFirst = isFirst;
        mStartTime = Now();
        // Nothing is decided yet, so a draw, 0 seconds and 0 stars fill the places of the outcome.
        AnalyticsTrackManager::Instance()->TrackBattle(EAnalyticsEvent::start_battle, type, stage, EBattleResult::draw,
                                                       0, true, 0);
    }

    void End(EBattleResult result, int stars) const {
        // Whole seconds, cut and not rounded: 59.9 is reported as 59.
        const int seconds = static_cast<int>((Now() - mStartTime).TotalSeconds());
        AnalyticsTrackManager::Instance()->TrackBattle(EAnalyticsEvent::end_battle, mDotState, mStage, result, seconds,
                                                       mIsFirst, stars);
    }

private:
    EBattleStageType mDotState = EBattleStageType::normal_pve;
    int mStage = 0;
    bool mIsFirst = false;
    DateTime mStartTime;
};

}  // namespace wm
