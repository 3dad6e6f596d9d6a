#pragma once

#include "engine/core/Text.h"
#include "engine/scene/Component.h"

namespace wm {

class Image;
class Label;
struct SevenDaySignInData;
struct SignInRewardData;

enum class SignInType { Finish = 1, Going = 2, Locked = 3 };

/// A day of a sign-in calendar, or one reward of a gift box.
class UISignInDayCell : public Component {
public:
    virtual void Configure(SignInType newState);
    virtual void Configure(const SevenDaySignInData& model, SignInType newState);
    void Configure(const SignInRewardData& model, SignInType newState);
    void ConfigureInfo(int number, std::string_view icon) { ConfigureInfo(GroupDigits(number), icon); }
    void ConfigureInfo(std::string_view name, std::string_view icon);
    void IsGiftCell(bool gift) { animateRewardPrefab->SetActive(gift); }
    SignInType State() const { return state; }

    void Describe(Fields& fields) override;

protected:
    void Awake() override { Configure(state); }

    Handle<Label> dayTitleText;

private:
    void ShowReward(int itemId, int number, std::string_view icon);

    Handle<Image> SignedImage, NotSignImage, SigningImage, RewardImage;
    Handle<Object> animateBgPrefab, animateRewardPrefab;
    Handle<Label> numberText;
    SignInType state = SignInType::Locked;
};

/// Another look for a day, which no calendar uses: it shows its gift while it can be taken.
class pkUISignInDailyCellPanel : public UISignInDayCell {
public:
    void Configure(SignInType newState) override;
    void Configure(const SevenDaySignInData& model, SignInType newState) override;

private:
    void Awake() override;
};

}  // namespace wm
