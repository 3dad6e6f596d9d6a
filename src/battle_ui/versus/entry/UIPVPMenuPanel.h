#pragma once

#include "battle_ui/versus/Match.h"
#include "engine/ui/pointer/PointerHandlers.h"
#include "frame/MainMenuType.h"
#include "frame/panels/UIBase.h"

namespace wm {

enum class PVPType { Rush = 1, Round };

/// The lobby page on which the player picks a versus mode and one of its fields, from a carousel of cards.
/// Whichever card is touched, it is the one in the middle that answers.
class UIPVPMenuPanel : public UISingleton<UIPVPMenuPanel>, public DragHandler {
public:
    static Handle<UIPVPMenuPanel> _inst() { return Instance(); }

    /// Shows the first card of PVPLimit or PVPRound.
    void Restart(MainMenuType mode);
    /// Shows that card at once. They count from 1, and 0 does nothing.
    void ForceToJump(int ID);
    void ChangeType(PVPType type);
    void Removed() override;

    void OnEndDrag(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

private:
    /// A mode's sprites, and the x and y of its targets, for each card in turn.
    struct CardLooks {
        std::vector<std::string> pictures, logos, targets;
        std::vector<float> targetPlaces;
    };

    bool IsRound() const { return NowMode == MainMenuType::PVPRound; }
    Object& FocusedCard() const { return *mCards.at(NowBtnNumber - 1); }
    const PvpFieldData& FocusedField() const { return *mFields.at(NowBtnNumber - 1); }

    void FillCardPool();
    void DressCard(Object& card, std::size_t index) const;
    void WriteCard(const Object& card, const PvpFieldData& field) const;
    void UpdateBottomButtons();

    /// One card to the left for -1, or to the right for 1.
    void MapChange(int step);
    void Focus(int number, float seconds);
    void BtnRuleClick();
    void BtnRuleBackClick();
    void BackButtonClick();

    void BtnPVPMapChooseClick();
    void BtnWatchVideoClick();
    void Reward(bool IsRV);
    void EnterPVPMap(bool free, bool Entry);
    void ReFlashBG(bool IsFree);

    Handle<Object> mCardTemplate, mContent, Btn_Left, Btn_Right, rushChoosedImage, roundChoosedImage;
    CardLooks mRushLooks, mRoundLooks;

    MainMenuType NowMode = MainMenuType::Non;
    std::vector<const PvpFieldData*> mFields;
    /// Enough for the mode with more fields.
    std::vector<Handle<Object>> mCards;
    int NowBtnNumber = 1;
};

}  // namespace wm
