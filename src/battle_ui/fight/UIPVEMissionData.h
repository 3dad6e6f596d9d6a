#pragma once

#include <vector>

#include "battle/BattleRecords.h"
#include "frame/panels/UIBase.h"

namespace wm {

class Image;
class Label;
class Slider;
struct NewStageData;
struct Sprite;

/// The stage's goal during play: the arrows or seconds left, and the score on a bar with a star at each threshold.
class UIPVEMissionData : public UIBase {
public:
    /// Opens it along the top of a panel, behind the panel's other parts.
    static void Show(Object& panel, std::function<void(UIPVEMissionData&)> opened);

    void Init() override;
    void ReflashLevelInfo(const PlayerBattleDataBase& record);
    void ReflashTimer(int seconds);
    void AddArrowInTheGame(int arrowsLeft);
    void Describe(Fields& fields) override;

private:
    void InitTextInfo();
    void InitStars();
    void ShowScore(int total);
    void CheckStars(int total);
    void ModelTween(Image& star);
    void TurnGoalOver();

    Handle<Label> Text_ArrowsCount, Text_ArrowsNum, Text_Score, Text_TopLevelInfo;
    Handle<Image> Img_TimerTiao, mCounterIcon;
    Handle<Slider> ImgScoreTiao;
    std::vector<Handle<Image>> mStars;
    const Sprite *EmptyStar = nullptr, *ShineStar = nullptr, *mArrowsIcon = nullptr, *mTimeIcon = nullptr;
    std::shared_ptr<const NewStageData> mNewStageData;
};

}  // namespace wm
