#pragma once

#include <vector>

#include "frame/panels/Popup.h"

namespace wm {

class Label;
struct PreMatchRewardData;

/// Stands before a stage in place of the preview, and offers one reward for a video. StageEntry::Open opens it.
class pkUIStageRandomRewardPanel : public Popup {
public:
    using Popup::Init;
    void Init(int stageIndex);
    void PlayButtonClick();
    void ShowAd();
    void CloseButtonClick();
    void SlotFinish(const PreMatchRewardData* data);
    void Describe(Fields& fields) override;

private:
    void OpenSlotMachine();
    void ShowRewardView();
    void ReportOffer(bool isTaken) const;
    void GrantReward() const;
    void EnterGame();
    void FailVideo();

    Handle<Label> titleText;
    Handle<Object> containerView;
    std::vector<Handle<Object>> starImages;
    /// The stage's index across all maps.
    int stageID = 0;
    /// Null until it has been drawn or won.
    const PreMatchRewardData* rewardData = nullptr;
};

}  // namespace wm
