#pragma once

#include "battle/PrefabLoans.h"
#include "battle_ui/versus/Match.h"
#include "engine/anim/Tween.h"
#include "frame/panels/UIBase.h"

namespace wm {

class CanvasGroup;
class Slider;
class UIPlayerLevelPanel;

/// The two contestants and the pot between them. Before a game it finds the rival and takes the fee; after the game
/// it pays out.
class UIPVPMatchingPanel : public UIBase {
public:
    using UIBase::Init;
    /// With `IsRv`, a video has paid the entry.
    void Init(MatchingPanelState state, bool IsRv);
    void Removed() override { MatchingClip.ReturnAll(); }
    void BackClick();
    void Describe(Fields& fields) override;

private:
    bool IsPayout() const { return NowState > MatchingPanelState::Gameing; }
    void Reset();
    void SetEnterFee(int fee1, int fee2);
    void ShowPurse();

    // The matching.
    void StartMatching();
    void InitEnemyFace();
    void FaceStartToRoll();
    void PointStartRoll();
    void PointFinishRoll();
    void FaceFinishRoll();
    void StartGame();

    // The payout.
    void StartPayout();
    void PlayerLevelSliderCallBack();
    void EnemyLevelSliderCallBack();
    void RvBtnClick();
    void RvCoinReward(bool watched);

    // The coins, which fly into the pot before a game and out of it afterwards.
    void CoinFly();
    void CreatCoin();
    void SetCoinPoolPrize();
    void CoinGiveFinish();
    void SetPlayerMoney();
    void ReTrunSelf();

    Handle<Label> Player1_Name, Player2_Name, Entry1, Entry2, Coin_1, Coin_2, TotalCoin, RV_Coin, EnemyLevel, mPurse;
    Handle<Image> Player1_face, Player2_face;
    Handle<Object> VSRectPos, PlayerKuang, EnemyKuang, EnemyFaceParent, CoinPrize, EnemyCoinPrize, CoinPool;
    Handle<Object> BtnRV, Winner1, Winner2, FullPoint;
    std::vector<Handle<Object>> Point;
    Handle<CanvasGroup> BottomCoinPool, mSearching, PlayerSliderSelf, EnemySliderSelf;
    Handle<UIPlayerLevelPanel> PlayerSlider;
    Handle<Slider> EnemySlider;
    /// The sprites that roll past.
    std::vector<std::string> AllFace;

    MatchingPanelState NowState = MatchingPanelState::GameStart;
    bool IsRvEnter = false;
    /// What the video after a game adds.
    int Reward = 0;
    Sequence PointQueue;
    PrefabLoans MatchingClip;
};

}  // namespace wm
