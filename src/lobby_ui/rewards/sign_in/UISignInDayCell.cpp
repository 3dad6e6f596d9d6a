/*
 * Draws one day of a sign-in calendar from its table row and its state. The overloads with a row
 * set the title and the reward, then pass the state on to the plain Configure(), which switches
 * the images. The daily cell calls the base first and then replaces what differs, so that order
 * has to stay.
 */
#include "lobby_ui/rewards/sign_in/UISignInDayCell.h"

#include "config/language/StrUtil.h"
#include "config/tables/ItemId.h"
#include "config/tables/RewardTables.h"
#include "config/tables/SignInRewardC.h"
#include "engine/core/Log.h"
#include "engine/ui/Widgets.h"

namespace wm {

WINDMARK_COMPONENT(UISignInDayCell);
WINDMARK_COMPONENT(pkUISignInDailyCellPanel);

void UISignInDayCell::Describe(Fields& fields) {
    fields.Ref("SignedImage", SignedImage).Ref("NotSignImage", NotSignImage).Ref("SigningImage", SigningImage);
    fields.Ref("animateBgPrefab", animateBgPrefab).Ref("animateRewardPrefab", animateRewardPrefab);
    fields.Ref("RewardImage", RewardImage).Ref("dayTitleText", dayTitleText).Ref("numberText", numberText);
}

void UISignInDayCell::Configure(SignInType newState) {
    state = newState;
    // One state shows one image: locked, open or signed. The moving background belongs to the open
    // day, and a taken reward turns grey.
    NotSignImage->SetActive(state == SignInType::Locked);
    SigningImage->SetActive(state == SignInType::Going);
    animateBgPrefab->SetActive(state == SignInType::Going);
    SignedImage->SetActive(state == SignInType::Finish);
    RewardImage->SetGrey(state == SignInType::Finish);
    IsGiftCell(false);
}

void UISignInDayCell::Configure(const SevenDaySignInData& model, SignInType newState) {
    // The day number is part of the text key, so day 3 needs an entry SIGN_IN_DAY_NUMBER_3.
    dayTitleText->SetKey(fmt::format("SIGN_IN_DAY_NUMBER_{}", model.dayID));
    ShowReward(model.rewardId, model.rewardNumber, model.rewardIcon);
    Configure(newState);
}

void UISignInDayCell::Configure(const SignInRewardData& model, SignInType newState) {
    dayTitleText->SetNumber(model.dayID);
    ShowReward(model.rewardID, model.rewardNumber, model.rewardIcon);
    Configure(newState);
}

void UISignInDayCell::ShowReward(int itemId, int number, std::string_view icon) {
    // A piece of equipment shows no number, as its id lies above the range of the counted items.
    // The sprite name joins the item's atlas and the row's icon with a slash.
    ConfigureInfo(itemId > ItemId::kEquipmentRange ? "" : GroupDigits(number),
                  fmt::format("{}/{}", SignInRewardC::GetIconSpriteAtlas(itemId), icon));
}

void UISignInDayCell::ConfigureInfo(std::string_view name, std::string_view icon) {
    numberText->SetText(name);
    RewardImage->SetSprite(icon);
}

void pkUISignInDailyCellPanel::Awake() {
    Log::Info("pkUISignInDailyCellPanel is created");
    UISignInDayCell::Awake();
}

void pkUISignInDailyCellPanel::Configure(SignInType newState) {
    UISignInDayCell::Configure(newState);
    // Has to follow the base call, which has just set this to false.
    IsGiftCell(newState == SignInType::Going);
}

void pkUISignInDailyCellPanel::Configure(const SevenDaySignInData& model, SignInType newState) {
    UISignInDayCell::Configure(model, newState);
    // Replaces the title that the base took from a key for each day with one shared text that has
    // the number filled in.
    dayTitleText->SetText(StrUtil::FormatText("Daily_Reward_Day", model.dayID));
}

}  // namespace wm
