#pragma once

#include "frame/panels/Popup.h"

namespace wm {

class Label;
class UIEquipmentShow;
class UISignInDayCell;

/// A gift box that opens and lets out up to three of its rewards. It only shows them, and grants nothing.
class UIGiftAlertPanel : public Popup {
public:
    using Popup::Init;
    void Init(std::string_view continueText, int giftId);
    void Removed() override;
    void CloseButtonClick();
    /// Closes a second later.
    void CloseSelf();

    void Describe(Fields& fields) override;

    /// Run by the close button, if the opener sets it.
    Action CallBackAction;

private:
    void StartRewardObjectsAnimation(int giftId);
    void LetOut(std::size_t slot, int itemId, int amount);
    void Close();

    Handle<Label> decriptionText;
    Handle<UIEquipmentShow> mShowcase;
    std::vector<Handle<UISignInDayCell>> rewardObjects;
};

}  // namespace wm
