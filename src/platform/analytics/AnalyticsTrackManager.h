#pragma once

#include "engine/scene/Singleton.h"
#include "platform/analytics/EAnalyticsEvent.h"
#include "platform/services/Reporting.h"

namespace wm {

enum class EAdsSourceType;

/// Sends the analytics events, each with the player's standing at that moment. It exists from the last step of the
/// start-up.
class AnalyticsTrackManager : public Singleton<AnalyticsTrackManager> {
public:
    void TrackEvent(EAnalyticsEvent type, Properties properties = {});

    /// For `start_battle`, which takes only the stage, and `end_battle`. The duration is in seconds.
    void TrackBattle(EAnalyticsEvent event, EBattleStageType stageType, int stageId,
                     EBattleResult result = EBattleResult::draw, int duration = 0, bool isFirst = false, int star = 0);
    void TrackGetEquipment(int type, int num, int equipmentId);
    void TrackPreviewReward(EAnalyticsEvent event, int rewardID, bool isShowAd);
    void TrackTask(EAnalyticsEvent event, int taskId);
    void TrackADShow(EAnalyticsEvent event, EAnalyticsAdType adType, EAdsSourceType adSource);
    void TrackADSState(EAnalyticsEvent event, EAdsSourceType adSource);
    /// The loading of ads is not reported.
    void TrackADEvent(EAnalyticsEvent) {}

    /// Amounts travel as decimal text, so that the service takes them at any size.
    void TrackGetProp(int propType, std::int64_t num, int getType, float para1, int para2, int itemPara);
    void TrackCostProp(int propType, std::int64_t num, int costType);
    /// For `Rank_up` and `Clear`.
    void TrackFunction(EAnalyticsEvent event, std::int64_t value);
    void TrackPage(int pageType);
    void TrackClick(int clickEvent);
    void TrackSpecialEvent(EAnalyticsEvent event, int specialEvent);

    // Facts about the player.
    void TrackUserResourceInfo();
    void TrackOnceInfo();
    void TrackMediaResource();

    /// The heartbeat.
    void GameSync();

private:
    static constexpr float kHeartBeatStartTime = 2;
    static constexpr float kHeartBeatRateTime = 5;

    void Start() override;
    void Update() override;
    void ConfigureToken();
    Properties CommonProperties() const;

    float mHeartBeatTimer = kHeartBeatStartTime + kHeartBeatRateTime;
    DateTime mRegisterTime, mLastLogin;
};

}  // namespace wm
