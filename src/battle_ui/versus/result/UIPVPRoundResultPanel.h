#pragma once

#include "battle_ui/versus/result/UIPVPResultBase.h"

namespace wm {

/// The result of a round match: the cups, the score of every set, and the play-off if there was one.
class UIPVPRoundResultPanel : public UIPVPResultBase {
public:
    using UIBase::Init;
    /// The player's record comes first.
    void Init(const std::vector<RoundGameSettlement>& data);
    void Describe(Fields& fields) override;

private:
    void ShowSet(int set, const RoundGameSettlement& player, const RoundGameSettlement& enemy);
    void ShowPlayOff(const RoundGameSettlement& player, const RoundGameSettlement& enemy);
    void RetrunSelf() override;

    Handle<Label> PlayerWinText, EnemyWinText, LeftDistance, RightDistance, FinalRoundResultText;
    std::vector<Handle<Label>> TextSets, PlayerRoundScore, EnemyRoundScore;
    Handle<Object> Info, FinalRound;
};

}  // namespace wm
