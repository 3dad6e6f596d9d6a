/*
 * Shows one prize as a currency amount or as an equipment piece, then flies what was paid into the
 * currency bar. Init() chooses the view and puts the main sum into mFlights; AddExtra() can add to
 * it and has to come after Init(), which clears the map. BtnOK() starts the chain in which
 * FlyNext() takes one entry out of mFlights, flies it and is called again by the flight's
 * callback. Once the map is empty, the panel removes itself and runs ReflashNowWheel.
 */
#include "lobby_ui/rewards/UILuckyWheelRewardPanel.h"

#include <fmt/format.h>

#include "config/tables/EquipmentTables.h"
#include "engine/ui/Widgets.h"
#include "lobby_ui/rewards/Items.h"
#include "progress/SaveManager.h"

namespace wm {
namespace {

constexpr float kIconScale = 1.3f, kVanishSeconds = 0.5f, kTiny = 0.001f;
constexpr float kArrowScale = 300;

/// Fills a line of the style "amount".
void ShowAmount(Object& line, int itemId, int amount) {
    // With an amount of 0 the line is hidden, which is how Init() and AddExtra() leave out a
    // refund or an extra.
    line.SetActive(amount > 0);
    Items::ShowIcon(line.At("Icon").Require<Image>(), Items::Icon(itemId));
    line.At("Label").Require<Label>().SetText(fmt::format("+{}", amount));
}

}  // namespace

WINDMARK_COMPONENT(UILuckyWheelRewardPanel);

void UILuckyWheelRewardPanel::Describe(Fields& fields) {
    fields.Ref("mCostPanel", mCostPanel).Ref("ShowImage", ShowImage).Ref("RewardCount", RewardCount);
    fields.Ref("mEquipmentPanel", mEquipmentPanel).Ref("Txt_EquipmentName", Txt_EquipmentName).Ref("Rarity", mRarity);
    fields.Ref("Content", Content).Ref("Note", mNote).Ref("Refund", mRefund).Ref("Extra", mExtra);
    fields.Action("BtnOK", [this] { BtnOK(); });
}

void UILuckyWheelRewardPanel::Init(const TurnplateRewardData& Reward, ShowType FlyType, int EquipmentCount, bool isFly,
                                   UIMatchType UImatchtype) {
    mUImatchtype = UImatchtype;
    const IEquipmentBaseInfo* piece = EquipmentTables::Find(Reward.rewardid);
    const bool isCurrency = Items::CurrencyOf(Reward.rewardid).has_value();
    // A currency pays its own number, a piece only its refund: 500 for a piece owned already flies
    // 500, while a new piece comes with isFly false and flies nothing.
    const int paid = isCurrency ? Reward.number : EquipmentCount;
    mFlights.clear();
    if (isFly && paid > 0) mFlights[FlyType] = paid;

    Content->SetLocalScale(1);
    mCostPanel->SetActive(isCurrency);
    mEquipmentPanel->SetActive(piece);
    mExtra->SetActive(false);
    // The refund line is for pieces only, because a currency prize shows its number in its own
    // view.
    ShowAmount(*mRefund, Items::IdOf(FlyType), piece && isFly ? paid : 0);
    if (isCurrency) {
        ShowCurrency(Reward);
    } else if (piece) {
        mNote->SetKey(isFly ? "PRIZE_OWNED" : "PRIZE_NEW");
        ShowEquipment(*piece);
    } else {
        mNote->SetText("");
    }
}

void UILuckyWheelRewardPanel::AddExtra(int itemId, int amount) {
    ShowAmount(*mExtra, itemId, amount);
    // Sums of one currency merge into a single flight: 100 from Init() and 50 here fly as 150. An
    // extra that is no currency is shown but does not fly.
    if (const auto currency = Items::CurrencyOf(itemId); currency && amount > 0) mFlights[*currency] += amount;
}

void UILuckyWheelRewardPanel::ShowCurrency(const TurnplateRewardData& reward) {
    Items::ShowIcon(*ShowImage, Items::Icon(reward.rewardid));
    ShowImage->SetNativeSize();
    ShowImage->GetObject().SetLocalScale(kIconScale);
    RewardCount->SetNumber(reward.number);
    mNote->SetText(Items::Name(reward.rewardid));
}

void UILuckyWheelRewardPanel::ShowEquipment(const IEquipmentBaseInfo& piece) {
    Txt_EquipmentName->SetKey(piece.name);
    mRarity->SetSprite(Items::RarityBadge(piece));
    EquipmentShowedPrefabs.ShowTurning(piece, *Content, kArrowScale);
}

void UILuckyWheelRewardPanel::BtnOK() {
    if (!TakeFirstPress()) return;
    if (!mFlights.empty()) {
        // The shrinking runs alongside the first flight, as FlyNext() is called without waiting
        // for it.
        Sequence(*this)
            .Append(Tweens::Scale(ShowImage->GetObject(), 0.f, kVanishSeconds))
            .Join(Tweens::Scale(*Content, kTiny, kVanishSeconds));
    }
    FlyNext();
}

void UILuckyWheelRewardPanel::FlyNext() {
    if (mFlights.empty()) {
        // Taken out before the panel goes, since Removed() clears the member.
        Action then = std::exchange(ReflashNowWheel, nullptr);
        ReTurnSelf();
        return RunOnce(then);
    }
    const auto [currency, amount] = *mFlights.begin();
    // Erased before the flight starts, so that the next FlyNext() sees only what is left. The pair
    // above is a copy and outlives the entry.
    mFlights.erase(currency);
    // While lives are unlimited the top bar shows no count, and a refresh would put one there.
    const bool refresh = currency != ShowType::Life || !Player().HasUnlimitedLives();
    UICoinFlyImgTop::Show(mUImatchtype, refresh, currency, amount, ShowImage->GetObject().Position(), 1,
                          WhileOpen([this] { FlyNext(); }));
}

void UILuckyWheelRewardPanel::Removed() {
    ReflashNowWheel = nullptr;
    EquipmentShowedPrefabs.ReturnAll();
}

}  // namespace wm
