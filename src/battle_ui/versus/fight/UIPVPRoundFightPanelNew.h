#pragma once

#include "battle/RoundEvents.h"
#include "battle_ui/versus/fight/UIPVPFightBase.h"

namespace wm {

class ModelPvpRoundOffLine;
struct Sprite;

/// A set's result, seen from the left.
enum class ResultInGameState { Draw, LeftWin, LeftLoss };

/// The display over a round match: the set, the shot clock, the set's scores and the cups, and in the play-off the
/// two distances. Whoever shoots first is on the left.
class UIPVPRoundFightPanelNew : public Singleton<UIPVPRoundFightPanelNew, UIPVPFightBase> {
public:
    void Init() override;
    void ReturnSelf() { RemoveSelfUI(); }
    void Describe(Fields& fields) override;

    // For the overlays.
    ResultInGameState nowState() const { return NowState; }
    /// Sends a cup to the slot of the set's winner.
    void BigGoldCupFly();
    void ClearScoreText();

private:
    void Bind(ModelPvpRoundOffLine& model);
    void OpenOverlay(std::string_view uiName, Delivery start = {});
    void ShowPlayOffLayout(bool isPlayOff);

    void SetInRoundCount(int count);
    void SetTimeCount(int Timer);
    void ChangeTurn(const RoundChangeShoot& turn);
    void ArrowHit(const RoundHit& hit);
    void ResultInGame(const RoundSettlement& settlement);
    void CheckWhoIsWin(int LeftScore, int RightScore);
    void SetGoldCup();
    void FinalRoundChangeHead();
    void SetFinalRoundInfo();
    void FinalRoundHit(const RoundFinalHit& hit);
    void ResultEnd(const std::vector<RoundGameSettlement>& data);

    /// The three blocks that flip over for the play-off, and what they show before and after.
    std::vector<Handle<Object>> mBlocks, mCupRoundPanels, mFinalPanels;
    Handle<Label> LevelCount;
    Handle<Image> TimerCount;
    std::array<Handle<Label>, 2> mDistances;
    std::vector<Handle<Image>> LeftCup, RightCup;
    const Sprite *EmptyCup = nullptr, *ShineCup = nullptr, *FailedCup = nullptr;

    PlayerType mFirstType = PlayerType::Authority;
    std::array<int, 2> mSetScores{};
    /// The set that was settled last, and how.
    std::size_t mSettledSet = 0;
    ResultInGameState NowState = ResultInGameState::Draw;
};

}  // namespace wm
