/*
 * Offers extra arrows or seconds and hands the answer back through one callback. Init stores the
 * callback and draws the offer. A press or the end of the countdown leads to Watch, which grants
 * at once when the offer is free and otherwise lets an ad decide. Refusals and grants alike finish
 * in GetResurrect.
 */
#include "battle_ui/fight/UISupplePanel.h"

#include <fmt/format.h>

#include "battle/BattleConfig.h"
#include "battle/BattleManager.h"
#include "battle_ui/Services.h"
#include "config/tables/ExConfig.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Widgets.h"
#include "engine/ui/graphics/SpriteAtlas.h"
#include "progress/shop/SubscribeManager.h"

namespace wm {
namespace {

// Any count other than 0 passes, a negative one included.
bool IsFree() {
    return SubscribeManager::IsSubscribed() && BattleManager::Instance()->CurVIPResurrectCount() != 0;
}

}  // namespace

WINDMARK_COMPONENT(UISupplePanel);

void UISupplePanel::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields.Ref("Txt_Title", Txt_Title).Ref("VIPShowLeftText", VIPShowLeftText).Ref("Txt_Number", Txt_Number);
    fields.Ref("Img_Icon", Img_Icon).Ref("ImgLessTime", ImgLessTime).Ref("Seconds", mSeconds);
    fields.Ref("VIPShow", VIPShow).Ref("NoVIPShow", NoVIPShow).Ref("VideoMark", mVideoMark);
    fields.Value("Sprite_Arrows", Sprite_Arrows).Value("Sprite_Time", Sprite_Time).Value("MaxWaitTime", MaxWaitTime);
    fields.Action("Watch", [this] { Watch(); });
    fields.Action("Refuse", [this] {
        // Watch takes the same first press, so of refusing and watching only one can go through.
        if (TakeFirstPress()) GetResurrect(false);
    });
}

void UISupplePanel::Init(ShopType shopType, ResurrectCall call) {
    mResurrectCall = std::move(call);
    ScaleIn();
    ShowSupplePanel(shopType);
}

void UISupplePanel::ShowSupplePanel(ShopType shopType) {
    NowShopType = shopType;
    LessTime = MaxWaitTime;

    const bool isTime = shopType == ShopType::Timer;
    Txt_Title->SetKey(isTime ? "PVE_TEXT_AddTimes" : "PVE_TEXT_AddArrows");
    VIPShowLeftText->SetKey(isTime ? "PVE_TEXT_VIP_AddTimes" : "PVE_TEXT_VIP_AddArrows");
    Img_Icon->SetSprite(isTime ? Sprite_Time : Sprite_Arrows);
    Txt_Number->SetText(fmt::format("+{}", Amount()));
    VIPShow->SetActive(IsFree());
    NoVIPShow->SetActive(!IsFree());
    mVideoMark->SetActive(!IsFree());
}

void UISupplePanel::Update() {
    // The countdown waits until Init has handed over a call, and it stops at the first press, so
    // it cannot run out behind an ad.
    if (!IsOpen() || IsPressTaken() || !mResurrectCall) return;
    LessTime -= DeltaTime();
    ImgLessTime->SetFillAmount(LessTime / MaxWaitTime);
    // Rounding up shows 10 while 9.2 seconds are left, and 0 only when the time is over.
    mSeconds->SetNumber(static_cast<int>(std::ceil(LessTime)));
    if (LessTime <= 0) Watch();
}

int UISupplePanel::Amount() const {
    const BattleConfig& config = *BattleConfig::Instance();
    return NowShopType == ShopType::Timer ? config.mResurrectTimerSum : config.mResurrectArrowSum;
}

void UISupplePanel::Watch() {
    if (!TakeFirstPress()) return;
    if (IsFree()) return GetResurrect(true);

    // An ad that reports false counts as a refusal. There is no second try, because the press is
    // already spent.
    const auto answer = WhileOpen([this](bool watched) { GetResurrect(watched); });
    if (NowShopType == ShopType::Timer) {
        BattleServices::ShowAd(EAdsSourceType::PVE_NoTime, ExConfig::mData().adPveGetTime, answer);
        BattleServices::Attribute(EAttributionDottingType::click_watch_video_in_no_times);
    } else {
        BattleServices::Attribute(EAttributionDottingType::click_watch_video_in_no_arrows);
        BattleServices::ShowAd(EAdsSourceType::PVE_NoArrow, ExConfig::mData().adPveGetRow, answer);
    }
}

void UISupplePanel::GetResurrect(bool granted) {
    // The callback is taken out before the panel is removed, so it outlives the removal, and a
    // second answer would find nothing to call. By the time it runs, the panel has been told to
    // close.
    const ResurrectCall call = std::exchange(mResurrectCall, nullptr);
    RemoveSelfUI();
    if (call) call(granted, granted ? Amount() : 0);
}

}  // namespace wm
