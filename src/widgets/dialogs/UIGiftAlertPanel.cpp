/*
 * Presents a gift in two stages: Init shows the box and hides the reward cells, and after two
 * seconds StartRewardObjectsAnimation looks up the gift and sends its rewards out as cards. LetOut
 * fills and animates one card for each slot. Both ways of closing end in Close, but only the close
 * button runs the opener's callback.
 */
#include "widgets/dialogs/UIGiftAlertPanel.h"

#include "config/language/StrUtil.h"
#include "config/tables/ItemId.h"
#include "config/tables/RewardTables.h"
#include "config/tables/SignInRewardC.h"
#include "engine/ui/Widgets.h"
#include "frame/audio/AudioManager.h"
#include "lobby_ui/equipment/UIEquipmentShow.h"
#include "lobby_ui/rewards/Items.h"
#include "lobby_ui/rewards/sign_in/UISignInDayCell.h"
#include "progress/SaveManager.h"

namespace wm {
namespace {

constexpr float kGrowSeconds = 0.3f, kBoxOpensSeconds = 2, kRiseSeconds = 1, kLingerSeconds = 1, kStartScale = 0.3f;
// Filled from the left, so the middle and right places stay empty when there are fewer rewards.
constexpr std::array<Vec3, 3> kSlots{{{-218, 313, 0}, {0, 356, 0}, {218, 313, 0}}};

}  // namespace

WINDMARK_COMPONENT(UIGiftAlertPanel);

void UIGiftAlertPanel::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields.Ref("decriptionText", decriptionText).Ref("Showcase", mShowcase).Ref("rewardObjects", rewardObjects);
    fields.Action("CloseButtonClick", [this] { CloseButtonClick(); }).Action("CloseSelf", [this] { CloseSelf(); });
}

void UIGiftAlertPanel::Init(std::string_view, int giftId) {
    ScaleIn(kGrowSeconds);
    mShowcase->Set3DGiftBox("pkbaoxiang_open");
    decriptionText->SetKey("Daily_Reward_Gift");
    // Cells keep their state between gifts, so all are hidden and LetOut shows only those it
    // fills.
    for (UISignInDayCell* cell : rewardObjects) cell->SetActive(false);
    Invoke("StartRewardObjectsAnimation", kBoxOpensSeconds, [this, giftId] { StartRewardObjectsAnimation(giftId); });
}

void UIGiftAlertPanel::StartRewardObjectsAnimation(int giftId) {
    const GiftData* gift = GiftDataC::mRewards().Find(giftId);
    // An unknown gift leaves the open box and its first text, with no cards.
    if (!gift) return;
    // The order is also the priority for the three places. Equipment has no amount of its own, so
    // its test gives 1 when there is an item and 0 when there is none.
    const std::pair<int, int> rewards[] = {{ItemId::kCoins, gift->gift_Coin},
                                           {gift->gift_Equit, gift->gift_Equit != 0},
                                           {ItemId::kDiamonds, gift->gift_Dim},
                                           {ItemId::kLives, gift->gift_Life}};
    for (std::size_t slot = 0; const auto& [itemId, amount] : rewards) {
        // The slot advances only for a reward that exists: 100 coins, no equipment, 5 diamonds and
        // 2 lives take slots 0, 1 and 2 without a gap. Once three are out, a fourth is not shown.
        if (amount != 0 && slot < kSlots.size()) LetOut(slot++, itemId, amount);
    }
    if (gift->gift_Equit != 0 && Player().UnlockEquipmentSaveData.CheckEquipmentHas(gift->gift_Equit)) {
        decriptionText->SetText(StrUtil::GetText("Daily_Reward_Gift") + "\n\n" +
                                StrUtil::GetText("Daily_Reward_Text_EquipEquit"));
    }
}

void UIGiftAlertPanel::LetOut(std::size_t slot, int itemId, int amount) {
    // Throws if the template links fewer cells than there are rewards to show.
    UISignInDayCell& cell = *rewardObjects.at(slot);
    // Currencies show their amount, other items their name.
    cell.ConfigureInfo(Items::CurrencyOf(itemId) ? GroupDigits(amount) : Items::Name(itemId),
                       SignInRewardC::GetGiftAnimateIcon(itemId));
    Object& card = cell.GetObject();
    card.SetActive(true);
    // Each card starts small at its parent's origin and flies out from there.
    card.SetLocalPosition({});
    card.SetLocalScale(kStartScale);
    Sequence(*this)
        .Append(Tweens::MoveLocal(card, kSlots[slot], itemId == ItemId::kCoins ? kGrowSeconds : kRiseSeconds))
        .Join(Tweens::Scale(card, 1.f, kGrowSeconds).With(Ease::Linear));
}

void UIGiftAlertPanel::CloseButtonClick() {
    // Taken out before closing, because Removed clears the field. The callback then runs last and
    // may set a new one.
    Action then = std::exchange(CallBackAction, nullptr);
    Close();
    RunOnce(then);
}

void UIGiftAlertPanel::CloseSelf() {
    Invoke("Close", kLingerSeconds, [this] { Close(); });
}

void UIGiftAlertPanel::Close() {
    RemoveSelfUI();
    PlayAudio(AudioEnum::pkaudio_uiBackWard);
}

void UIGiftAlertPanel::Removed() {
    CallBackAction = nullptr;
}

}  // namespace wm
