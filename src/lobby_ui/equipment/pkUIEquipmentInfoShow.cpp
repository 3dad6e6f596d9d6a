/*
 * Keeps one card in step with the piece on show, and turns its buttons into purchases, choices and
 * trials. Init subscribes to the shown piece and to both currencies, then loads the current piece;
 * later events pass through LoadData or CheckBtnState, which decide what is visible. A successful
 * press ends in Choose, which puts the piece to use and refreshes the buttons. RemoveSelf has to
 * undo the subscriptions, since they are held under this object's address.
 */
#include "lobby_ui/equipment/pkUIEquipmentInfoShow.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/ui/Widgets.h"
#include "frame/GameDataCenter.h"
#include "frame/audio/AudioManager.h"
#include "frame/overlays/UISimpleCommonTips.h"
#include "lobby_ui/equipment/pkUIEquipmentItem.h"
#include "progress/SaveManager.h"
#include "progress/shop/ShopGuideManager.h"
#include "progress/shop/SubscribeManager.h"
#include "widgets/scroll/BetterScrollView.h"

namespace wm {
namespace {

// The bars run from 0 to 300 percent, so a bonus of 150 fills half of one.
constexpr float kBarMaximum = 300, kBarSeconds = 0.5f;

/// The piece on trial today, while the player still shoots with it.
bool IsTrialInUse() {
    // Zero stands for no trial, so it is ruled out before a type is looked up for it.
    const int trial = SubscribeManager::CurrentTryEquipment();
    return trial != 0 && Player().NowChoose(SubscribeManager::GetEquipmentType(trial)) == trial;
}

}  // namespace

WINDMARK_COMPONENT(pkUIEquipmentInfoShow);

void pkUIEquipmentInfoShow::Describe(Fields& fields) {
    fields.Ref("Txt_EquipmentName", Txt_EquipmentName).Ref("Value2", Value2);
    fields.Ref("Txt_ShowValue1Name", mFirst.name).Ref("Txt_ShowValue1Value", mFirst.value);
    fields.Ref("Txt_ShowValue2Name", mSecond.name).Ref("Txt_ShowValue2Value", mSecond.value);
    fields.Ref("Slider_Value1", mFirst.bar).Ref("Slider_Value2", mSecond.bar);
    fields.Ref("Btn_Try", Btn_Try).Ref("Btn_Use", Btn_Use).Ref("Btn_Buy", Btn_Buy).Ref("Btn_Using", Btn_Using);
    fields.Ref("Txt_BtnTry", Txt_BtnTry).Ref("Txt_BtnBuy", Txt_BtnBuy).Ref("PriceIcon", mPriceIcon);
    fields.Ref("RedDot_Buy", RedDot_Buy).Ref("PrizeOnly", mPrizeOnly);
    fields.Action("BtnBuyClick", [this] { BtnBuyClick(); })
        .Action("BtnUseClick", [this] { BtnUseClick(); })
        .Action("BtnUsingClick", [] { Log::Info("已经装备好了"); })
        .Action("BtnTryClick", [this] { BtnTryClick(); });
}

void pkUIEquipmentInfoShow::Init() {
    GameDataCenter& state = *GameDataCenter::Instance();
    state.ChangeShowEquipment.Subscribe(this, [this](const IEquipmentBaseInfo* piece) { LoadData(piece); });
    // The shop opens over the page, and may hand out money or the piece itself.
    for (Event<>* change : {&Profile().ReFlashCoin, &Profile().ReFlashDia}) {
        change->Subscribe(this, [this] { CheckBtnState(); });
    }
    // The subscription tells only of later changes, so the piece that is on show already is loaded
    // by hand.
    LoadData(state.NowShowEquipInfo());
}

void pkUIEquipmentInfoShow::RemoveSelf() {
    GameDataCenter::Instance()->ChangeShowEquipment.Unsubscribe(this);
    Profile().ReFlashCoin.Unsubscribe(this);
    Profile().ReFlashDia.Unsubscribe(this);
    // Without a list TakesPresses is false, so a late press on buy, use or try does nothing.
    mScroll = nullptr;
}

void pkUIEquipmentInfoShow::Statistic::Show(std::string_view key, float percent) const {
    name->SetKey(key);
    value->SetText(fmt::format("+{}%", percent));
    bar->SetRange(0, kBarMaximum);
    // A slide still running for the previous piece would pull the same bar towards its old value.
    Tweens::Kill(*bar);
    Tweens::Slide(*bar, percent, kBarSeconds);
}

void pkUIEquipmentInfoShow::LoadData(const IEquipmentBaseInfo* piece) {
    // With no piece the card keeps what it showed before.
    if (!piece) return;
    mEquipmentBaseInfo = piece;
    CheckBtnState();
    Txt_EquipmentName->SetKey(piece->name);
    mFirst.Show(piece->Value1_Name(), piece->Value1());
    Value2->SetActive(piece->Value2().has_value());
    if (piece->Value2()) mSecond.Show(piece->Value2_Name(), *piece->Value2());
}

void pkUIEquipmentInfoShow::CheckBtnState() {
    if (!mEquipmentBaseInfo) return;
    const IEquipmentBaseInfo& piece = *mEquipmentBaseInfo;
    const bool owned = IsOwned(), inUse = Player().NowChoose(piece.Type()) == piece.id;
    // Called for its side effect too: it fills the buy button's icon and text, even when the piece
    // turns out to be owned.
    const bool hasPrice = ShowPrice(piece, *mPriceIcon, *Txt_BtnBuy);
    // Exactly one of the next four is on. An owned piece is either in use or can be used; one not
    // owned, even if on trial, either has a price or gets mPrizeOnly.
    Btn_Using->SetActive(owned && inUse);
    Btn_Use->SetActive(owned && !inUse);
    Btn_Buy->SetActive(!owned && hasPrice);
    mPrizeOnly->SetActive(!owned && !hasPrice);
    RedDot_Buy->SetActive(CanAfford());
    SetSubstate();
}

void pkUIEquipmentInfoShow::SetSubstate() {
    using namespace SubscribeManager;
    // Once today's trial is taken, the try button stays on that piece alone: with 7 on trial, the
    // card of 9 hides it. Without a subscription it shows on every piece not owned, and a press
    // brings up the VIP tip.
    const bool trialTaken = IsSubscribed() && !CanTryEquipmentToday() && CurrentTryEquipment() != 0;
    const bool isOnTrial = trialTaken && CurrentTryEquipment() == mEquipmentBaseInfo->id;
    const bool isTrying = isOnTrial && IsTrialInUse();
    Btn_Try->SetActive(!IsOwned() && (!trialTaken || isOnTrial));
    Btn_Try->SetSprite(isTrying ? "Equipment/shiyong" : "Common/anniu_blue");
    Txt_BtnTry->SetKey(isTrying ? "VIP_TRRING" : "VIP_TRY");
}

bool pkUIEquipmentInfoShow::TakesPresses() const {
    return mEquipmentBaseInfo && mScroll && mScroll->GetIsStop();
}

bool pkUIEquipmentInfoShow::IsOwned() const {
    // Reads the piece without a check of its own, so callers first make sure that there is one.
    return Player().UnlockEquipmentSaveData.CheckEquipmentHas(mEquipmentBaseInfo->id);
}

bool pkUIEquipmentInfoShow::CanAfford() const {
    switch (mEquipmentBaseInfo->CostType()) {
        case EquipmentCostType::Coin: return Player().PlayerMoney >= mEquipmentBaseInfo->goldPrice;
        case EquipmentCostType::Diamond: return Player().PlayerDiamond >= mEquipmentBaseInfo->diamondPrice;
        default: return false;
    }
}

void pkUIEquipmentInfoShow::Choose() {
    Profile().SetPlayerNowChoose(mEquipmentBaseInfo->Type(), mEquipmentBaseInfo->id);
    CheckBtnState();
}

void pkUIEquipmentInfoShow::BtnBuyClick() {
    if (!TakesPresses() || mEquipmentBaseInfo->CostType() == EquipmentCostType::VIP) return;
    // The piece may have come from elsewhere since the buttons were drawn; then they are only
    // refreshed and nothing is paid.
    if (IsOwned()) return CheckBtnState();
    const IEquipmentBaseInfo& piece = *mEquipmentBaseInfo;
    const bool inCoins = piece.CostType() == EquipmentCostType::Coin;
    if (!CanAfford()) return ShopGuideManager::Instance()->ShopGuide(inCoins ? ShopType::Gold : ShopType::Diamond);

    // Lives until the method returns, so the unlock, the payment and the choice all fall within
    // it.
    const Prefs::Transaction paidFor(GetPrefs());
    Player().UnlockEquipmentSaveData.AddUnlockEquipment(piece);
    inCoins ? Profile().SetPlayerMoney(Player().PlayerMoney - piece.goldPrice, true)
            : Profile().SetPlayerDiamond(Player().PlayerDiamond - piece.diamondPrice, true);
    PlayAudio(AudioEnum::pkaudio_uiBuy);
    Choose();
}

void pkUIEquipmentInfoShow::BtnUseClick() {
    if (TakesPresses() && IsOwned()) Choose();
}

void pkUIEquipmentInfoShow::BtnTryClick() {
    if (!TakesPresses()) return;
    if (!SubscribeManager::IsSubscribed()) return UISimpleCommonTips::Show("EQUIP_TRY_NEEDS_VIP");
    if (IsTrialInUse()) return;
    const Prefs::Transaction lent(GetPrefs());
    // The second argument is the piece used before the trial, so it has to be read before Choose
    // replaces it.
    SubscribeManager::TryEquipment(mEquipmentBaseInfo->id, Player().NowChoose(mEquipmentBaseInfo->Type()));
    Choose();
}

}  // namespace wm
