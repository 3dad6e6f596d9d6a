/*
 * Lays out the fields of a versus mode as a row of cards, keeps one in the middle and enters a
 * match on it. Restart dresses a shared pool of cards for the mode, and Focus slides and scales
 * the row. Arrows and drags both go through MapChange, which also records the field in
 * GameDataCenter. Paying by coins or by video leads to EnterPVPMap, which opens the matching's
 * background. While a video or that background is pending, the press guard holds back other input.
 */
#include "battle_ui/versus/entry/UIPVPMenuPanel.h"

#include "battle_ui/Services.h"
#include "battle_ui/versus/entry/UIMatchingPanelBG.h"
#include "config/language/StrUtil.h"
#include "config/tables/ExConfig.h"
#include "engine/ui/Widgets.h"
#include "frame/GameDataCenter.h"
#include "frame/audio/AudioManager.h"
#include "frame/overlays/UISimpleCommonTips.h"
#include "frame/util/NumberManager.h"
#include "lobby_ui/main/UIMainMenuPanelNew.h"
#include "progress/SaveManager.h"

namespace wm {
namespace {

constexpr float kCardSpacing = 550, kSideScale = 0.8f;
constexpr float kMoveSeconds = 0.5f, kJumpSeconds = 0.01f;
/// The share of the screen's width that a drag must cover to turn a card.
constexpr float kLeastSwipe = 0.05f;

void Write(const Object& card, std::string_view path, std::string_view text) {
    card.At(path).Require<Label>().SetText(text);
}

void ShowRules(const Object& card, bool show) {
    card.At("ImgRule").SetActive(show);
    // Rules and price take turns on a card, so both are switched together.
    card.At("ImgPriceBG").SetActive(!show);
}

/// A field beyond the list's end looks like an earlier one.
void ShowSprite(Object& object, const std::vector<std::string>& sprites, std::size_t index) {
    Image& image = object.Require<Image>();
    // With three sprites, index 4 shows sprite 1. The list must not be empty, as the remainder
    // would divide by zero.
    image.SetSprite(sprites[index % sprites.size()]);
    image.SetNativeSize();
}

}  // namespace

WINDMARK_COMPONENT(UIPVPMenuPanel);

void UIPVPMenuPanel::Describe(Fields& fields) {
    fields.Ref("Card", mCardTemplate).Ref("Content", mContent).Ref("Btn_Left", Btn_Left).Ref("Btn_Right", Btn_Right);
    fields.Ref("rushChoosedImage", rushChoosedImage).Ref("roundChoosedImage", roundChoosedImage);
    fields.Value("PVPMapIconSpriteList", mRushLooks.pictures).Value("PVPRoundMapIconSpriteList", mRoundLooks.pictures);
    fields.Value("PVPTimeLimitLogoList", mRushLooks.logos).Value("PVPRoundLogoList", mRoundLooks.logos);
    fields.Value("PVPTimeLimitTarget", mRushLooks.targets).Value("PVPRoundTarget", mRoundLooks.targets);
    fields.Value("PVPTimeLimitTargetPos", mRushLooks.targetPlaces).Value("PVPRoundTargetPos", mRoundLooks.targetPlaces);

    fields.Action("ChangeType", [this](int type) { ChangeType(static_cast<PVPType>(type)); });
    fields.Action("BtnClick", [this](int step) {
        PlayAudio(AudioEnum::pkaudio_uiPopUp);
        MapChange(step);
    });
    fields.Action("BackButtonClick", [this] { BackButtonClick(); });
    fields.Action("BtnRuleClick", [this] { BtnRuleClick(); }).Action("BtnRuleBackClick", [this] {
        BtnRuleBackClick();
    });
    fields.Action("BtnPVPMapChooseClick", [this] { BtnPVPMapChooseClick(); });
    fields.Action("BtnWatchVideoClick", [this] { BtnWatchVideoClick(); });
}

void UIPVPMenuPanel::Removed() {
    // Counts from 1, like the other card numbers in this panel.
    GameDataCenter::Instance()->PVPMeumID = NowBtnNumber;
}

void UIPVPMenuPanel::Restart(MainMenuType mode) {
    NowMode = mode;
    mFields = IsRound() ? PvpFieldInfoC::mPvpRoundFields() : PvpFieldInfoC::mPvpLimitFields();
    FillCardPool();
    for (std::size_t i = 0; i < mCards.size(); ++i) {
        // The pool fits the longer of the two lists, so the shorter mode has cards left over that
        // must be hidden.
        mCards[i]->SetActive(i < mFields.size());
        if (i < mFields.size()) DressCard(*mCards[i], i);
    }
    // Needs the new mFields, from whose size it decides whether the right arrow shows.
    Focus(1, 0);
    UpdateBottomButtons();
}

void UIPVPMenuPanel::FillCardPool() {
    // Sized for both modes at once, so later calls find enough cards and add none.
    const auto needed = std::max(PvpFieldInfoC::mPvpRoundFields().size(), PvpFieldInfoC::mPvpLimitFields().size());
    while (mCards.size() < needed) {
        Object& card = *mCardTemplate->Clone(mContent);
        card.SetName(std::to_string(mCards.size()));
        // The pool's size before the card is added is its index: the first stands at 0, the second
        // at 550.
        card.SetAnchoredPosition({static_cast<float>(mCards.size()) * kCardSpacing, 0});
        mCards.emplace_back(card);
    }
}

void UIPVPMenuPanel::DressCard(Object& card, std::size_t index) const {
    const CardLooks& looks = IsRound() ? mRoundLooks : mRushLooks;
    ShowSprite(card.At("ImgIcon"), looks.pictures, index);
    ShowSprite(card.At("Logo"), looks.logos, index);

    // targetPlaces is a flat list of x and y in turn. With six numbers, index 4 gives 8 % 6 = 2
    // and so the second pair. The size has to be even and not zero for at + 1 to stay inside.
    const std::size_t at = 2 * index % looks.targetPlaces.size();
    const Vec2 place{looks.targetPlaces.at(at), looks.targetPlaces.at(at + 1)};
    const auto stand = [&](std::string_view name, bool isShown, Vec2 position) {
        Object& target = card.At(name);
        target.SetActive(isShown);
        target.SetAnchoredPosition(position);
        ShowSprite(target, looks.targets, index);
    };
    stand("TimeLimt", !IsRound(), place);
    // The second round target has the listed place and the first mirrors it: x of 120 puts this
    // one at -120.
    stand("Round1", IsRound(), {-place.x, place.y});
    stand("Round2", IsRound(), place);

    ShowRules(card, false);
    card.At("BtnWVForFree").SetActive(mFields[index]->rv);
    WriteCard(card, *mFields[index]);
}

void UIPVPMenuPanel::WriteCard(const Object& card, const PvpFieldData& field) const {
    Write(card, "Txt_MissionName", StrUtil::GetText(field.stageName));
    Write(card, "Txt_PriceNumber", NumberManager::GetNum(field.award));
    Write(card, "TxtEntryFeeNumber", NumberManager::GetNum(field.entryFee));
    Write(card, "Txt_Fee", StrUtil::FormatText("PVP_Rich_RulesOfPrize", int{field.entryRatio}));
    Write(card, "Txt_Rule", StrUtil::FormatText(IsRound() ? "PVP_TEXT_RoundRules" : "PVP_TEXT_RushRules", field.timer));
}

void UIPVPMenuPanel::UpdateBottomButtons() {
    rushChoosedImage->SetActive(!IsRound());
    roundChoosedImage->SetActive(IsRound());
}

void UIPVPMenuPanel::ChangeType(PVPType type) {
    if (IsPressTaken()) return;
    // A reference, so the assignment below changes the shared mode itself and not a copy.
    MainMenuType& mode = GameDataCenter::Instance()->NowMainMode;
    mode = type == PVPType::Round ? MainMenuType::PVPRound : MainMenuType::PVPLimit;
    Restart(mode);
}

void UIPVPMenuPanel::ForceToJump(int ID) {
    // Numbers outside the list, 0 among them, are ignored and leave the focus as it is.
    if (ID >= 1 && ID <= std::ssize(mFields)) Focus(ID, kJumpSeconds);
}

void UIPVPMenuPanel::OnEndDrag(const PointerEvent& event) {
    // Measured as a share of the width: on a screen 1000 wide, 60 to the right is 0.06 and turns
    // back one card, while 40 does nothing. Vertical movement does not count.
    const float swipe = (event.position.x - event.pressPosition.x) / ScreenSize().x;
    if (std::abs(swipe) >= kLeastSwipe) MapChange(swipe > 0 ? -1 : 1);
}

void UIPVPMenuPanel::MapChange(int step) {
    // Ignores a step while the row still slides. The test for an empty list also protects
    // FocusedField below.
    if (Tweens::IsPlaying(*this) || IsPressTaken() || mFields.empty()) return;
    if (const int next = NowBtnNumber + step; next >= 1 && next <= std::ssize(mFields)) {
        // Comes before Focus, while the focused card is still the old one, so that card is left
        // with its price showing.
        BtnRuleBackClick();
        Focus(next, kMoveSeconds);
    }
    GameDataCenter::Instance()->SetCurPVPFieldData(FocusedField());
}

void UIPVPMenuPanel::Focus(int number, float seconds) {
    NowBtnNumber = number;
    Btn_Left->SetActive(number > 1);
    Btn_Right->SetActive(number < std::ssize(mFields));

    // An earlier slide would otherwise pull the row towards its own target.
    Tweens::Kill(*this);
    Sequence move(*this);
    // Card 3 stands at 1100, and moving the row to (1 - 3) * 550 = -1100 brings it to the middle.
    move.Append(Tweens::MoveAnchoredX(*mContent, static_cast<float>(1 - number) * kCardSpacing, seconds));
    for (int i = 0; i < std::ssize(mCards); ++i) {
        move.Join(Tweens::Scale(*mCards[i], i + 1 == number ? 1 : kSideScale, seconds));
    }
    // Finishes jumps on the spot, so that MapChange does not take them for a running slide.
    if (seconds <= kJumpSeconds) move.Complete();
}

void UIPVPMenuPanel::BtnRuleClick() {
    PlayAudio(AudioEnum::pkaudio_uiButton);
    ShowRules(FocusedCard(), true);
}

void UIPVPMenuPanel::BtnRuleBackClick() {
    PlayAudio(AudioEnum::pkaudio_uiBackWard);
    ShowRules(FocusedCard(), false);
}

void UIPVPMenuPanel::BackButtonClick() {
    if (IsPressTaken()) return;
    // The main menu may be gone; this panel closes all the same.
    if (const auto frame = UIMainMenuPanelNew::_Inst()) frame->BtnClickRetrun();
    RemoveSelfUI();
}

void UIPVPMenuPanel::BtnPVPMapChooseClick() {
    if (IsPressTaken()) return;
    PlayAudio(AudioEnum::pkaudio_uiButton);
    EnterPVPMap(false, true);
}

void UIPVPMenuPanel::BtnWatchVideoClick() {
    // The button may be a neighbour's, and the field in the middle may take no video.
    if (!FocusedField().rv || !TakeFirstPress()) return;
    // Reports the press alone. The matching panel reports the success once the free entry is used.
    BattleServices::Attribute(EAttributionDottingType::click_free_rewrd_rv);
    BattleServices::ShowAd(EAdsSourceType::PVP_NoMoneyEntrance, ExConfig::mData().adPvpFreeEnter,
                           WhileOpen([this](bool watched) { Reward(watched); }));
}

void UIPVPMenuPanel::Reward(bool IsRV) {
    // Given back first, because ReFlashBG takes the press anew. After an unwatched video,
    // EnterPVPMap records the field and opens nothing.
    AllowPress();
    EnterPVPMap(IsRV, false);
}

void UIPVPMenuPanel::EnterPVPMap(bool free, bool Entry) {
    const PvpFieldData& field = FocusedField();
    // Recorded before the background opens, since the panels there work on the current field.
    GameDataCenter::Instance()->SetCurPVPFieldData(field);
    if (free) return ReFlashBG(true);
    if (!Entry) return;
    // Only checks the balance, and an exact match is enough. The matching panel takes the fee
    // later, so calling off the search costs nothing.
    if (Player().PlayerMoney < field.entryFee) return UISimpleCommonTips::Show("CommonTips_TEXT_NoGold");
    ReFlashBG(false);
}

/// No press counts until the background has arrived and covers the menu.
void UIPVPMenuPanel::ReFlashBG(bool IsFree) {
    TakeFirstPress();
    UIMatchingPanelBG::Open(MatchingPanelState::GameStart, IsFree, WhileOpen([this] { AllowPress(); }));
}

}  // namespace wm
