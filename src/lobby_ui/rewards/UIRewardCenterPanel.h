#pragma once

#include "frame/audio/AudioEnum.h"
#include "frame/panels/Popup.h"
#include "lobby_ui/rewards/CellList.h"
#include "lobby_ui/rewards/UIRewardCellItem.h"

namespace wm {

class UISignInPanel;
class pkUIDailySignInPanel;

/// The window with the free coins and the two sign-ins.
class UIRewardCenterPanel : public Popup {
public:
    enum Tab { kCoinsTab, kThirtyDayTab, kSevenDayTab };

    /// Opens the window, on the tab `index` with `force` and otherwise where there is something to take.
    static void Open(bool force, int index, Action closed = {});

    using Popup::Init;
    void Init(bool force, int index);
    void Removed() override { RefreshView = nullptr; }
    void TabButtonClick(int index);
    void RedPointUpdate();
    /// Leads on to the other sign-in once a day of the seven has been taken.
    void SignInNext();
    void Btn_Click(UIRewardCellItem& cell);
    void BtnClick_ShowHelp();
    void BtnClick_CoinRewardWatch();
    void BtnClick_CloseVideoReward();
    void BtnClick_VideoRewardOK();
    void BtnClick_CloseCoinReward();
    void BtnClick_CloseView() { CloseSelf(); }
    void CloseSelf();
    void ShowCoin() {}

    void Describe(Fields& fields) override;

    /// Run when the window has closed.
    Action RefreshView;

private:
    void Fill(int tab);
    void MakeCells();
    void ReloadCells();
    void ReloadCountDown();
    void resetTimeCount();
    void ClaimFreeCoins();
    void RequestAd();
    void adCallBack(bool success);
    /// Shows one of the three views in place of the others.
    void ShowSubPannel(Object& view);
    void BackToMainView(AudioEnum sound);
    void ShowCoinFly(int amount);

    Handle<Object> RewardFirstPannel, RewardVideoPanel, RewardCoinPanel;
    Handle<Object> BtnGrid, Grid, ContentContainer, sevenDayButton;
    Handle<Object> coinRedPointImage, redPointImage, sevenRedPointImage;
    Handle<Label> ResetTimeLabel, WatchCointText, WatchButtonText, CoinCointText;
    std::vector<Handle<Object>> TabButtons;
    Color mChosenTabColor, mTabColor;
    Handle<pkUIDailySignInPanel> SignInPanel;
    Handle<UISignInPanel> sevenDayPanel;

    CellList mPrefabs;
    DateTime mMidnight;
    heelRewardType ClickType = heelRewardType::Free;
    /// The coins of the current claim.
    int Award = 0;
};

}  // namespace wm
