/*
 * Names the events and numbers some of the facts they carry: the ad type, stage type and battle
 * result are sent as integers, so their values must stay as well.
 */
#pragma once

namespace wm {

/// The analytics events. A member's name is what the service receives, so its spelling must stay.
enum class EAnalyticsEvent {
    Setting_click,
    get = 2,
    cost,
    Clear,
    Rank_up,
    login,
    reg,
    sync,
    page,
    click,
    eevent,
    inter_imp,
    rv_imp,
    ad_inter_loadrequest,
    ad_inter_loaded,
    ad_inter_loadfailed,
    ad_inter_show_ready,
    ad_video_loadrequest,
    ad_video_loaded,
    ad_video_loadfailed,
    ad_video_show_ready,
    c_interstitial_request,
    c_interstitial_succeed_normal,
    c_interstitial_succeed_noads,
    c_interstitial_succeed_rv,
    c_interstitial_succeed,
    c_interstitial_failed,
    c_rv_requist,
    c_rv_succeed,
    c_rv_failed,
    start_battle,
    end_battle,
    prematch_reward,
    daily_task,
};

enum class EAnalyticsAdType { inter = 1, rv };
// The numbers run on from 1, so Tutorial is sent as "stage_type" 5; a member inserted earlier
// would shift it.
enum class EBattleStageType { normal_pve = 1, animal_pve, fast_pvp, round_pvp, Tutorial, TutorialAdver };
enum class EBattleResult { victory = 1, failure, draw };

}  // namespace wm
