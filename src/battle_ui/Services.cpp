/*
 * Gathers calls to ads, analytics, audio and the prefab pool behind a few functions, so that
 * panels need not know those singletons. It keeps no state of its own.
 */
#include "battle_ui/Services.h"

#include <fmt/format.h>

#include "config/tables/ExConfig.h"
#include "frame/audio/AudioManager.h"
#include "frame/pool/PoolManager.h"
#include "platform/ads/AdsLogic.h"
#include "platform/analytics/GameDotting.h"
#include "progress/SaveManager.h"

namespace wm {

void BattleServices::ShowAd(EAdsSourceType source, int placement, std::function<void(bool)> answer) {
    // The placement is only a key: the config table turns it into the kind of ad that is shown.
    const auto type = static_cast<AdsLogic::EAdsType>(ExConfig::GetAdsTypeByConfig(placement));
    AdsLogic::Instance()->ShowAds(source, type, std::move(answer));
}

void BattleServices::Attribute(EAttributionDottingType event) {
    GameDotting::Instance()->SetAttributionDotting(event);
}

std::string BattleServices::EquipmentText() {
    // Bow 3, arrow 5 and sight 2 give "3-5-2".
    return fmt::format("{}-{}-{}", Player().NowChooseBow(), Player().NowChooseArrow(), Player().NowChooseAim());
}

void BattleServices::ShowFinish(Object& parent) {
    PlayAudio(AudioEnum::pkaudio_voFinish);
    PoolManager::Instance()->GetPrefab("pkEffect_finish", &parent, PrefabType::UIAnimation);
}

}  // namespace wm
