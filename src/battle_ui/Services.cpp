#include "battle_ui/Services.h"

#include "config/tables/ExConfig.h"
#include "engine/ui/Canvas.h"
#include "frame/overlays/UICutscenesPanel.h"
#include "frame/panels/NewUIManager.h"
#include "platform/ads/AdsLogic.h"
#include "platform/analytics/GameDotting.h"

namespace wm {
namespace {

/// Above any stack of pop-ups.
constexpr int kFlashOrder = 900;

}  // namespace

void BattleServices::ShowAd(EAdsSourceType source, int placement, std::function<void(bool)> answer) {
    const auto type = static_cast<AdsLogic::EAdsType>(ExConfig::GetAdsTypeByConfig(placement));
    AdsLogic::Instance()->ShowAds(source, type, std::move(answer));
}

void BattleServices::Attribute(EAttributionDottingType event) {
    GameDotting::Instance()->SetAttributionDotting(event);
}

void BattleServices::Flash(Action atFullWhite) {
    NewUIManager& panels = *NewUIManager::Instance();
    panels.AddUI("pkUIImgFlashPanel", panels.WidthTopCanvas(), nullptr, UiType::Cell,
                 [atFullWhite = std::move(atFullWhite)](UICutscenesPanel& flash) {
                     flash.Require<Canvas>().SetSortOrder(kFlashOrder);
                     flash.InitToStart(atFullWhite);
                 });
}

}  // namespace wm
