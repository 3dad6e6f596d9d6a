#pragma once

#include "config/tables/RewardTables.h"
#include "frame/panels/UIBase.h"

namespace wm {

class Image;
class Label;

/// Also the cell's row in the reward table.
enum class heelRewardType { Free, Level1, Level2, Level3, Level4 };

/// One offer of coins in the reward centre. The component is enabled while the offer can be taken.
class UIRewardCellItem : public UIBase {
public:
    /// The time between two claims of the free coins.
    static TimeSpan FreeWait();
    static TimeSpan FreeWaitLeft();
    /// "120 Coins".
    static std::string CoinsText(int amount);

    using UIBase::Init;
    void Init(heelRewardType rewardType);
    void ReloadView();
    heelRewardType Type() const { return type; }
    const RewardData& Model() const { return RewardC::mRewards()[static_cast<int>(type)]; }

    void Describe(Fields& fields) override;

private:
    void ShowFree();
    void ShowVideo();
    void SetClickable(bool clickable);

    heelRewardType type = heelRewardType::Free;
    Handle<Object> FreeView, FreeAnimateImage, FinishView, VideoView, videoAnimateObject, MaskView;
    Handle<Label> FreeTitleLabel, FreeTimeLabel, videoCoinLabel;
    Handle<Image> mVideoCoins;
};

}  // namespace wm
