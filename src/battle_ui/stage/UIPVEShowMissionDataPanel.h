#pragma once

#include <vector>

#include "engine/scene/Singleton.h"
#include "frame/panels/Popup.h"

namespace wm {

class Image;
class Label;
struct CoinData;
struct NewStageData;

/// A stage's preview: its goal, what each star needs and pays, and the way in. StageEntry::Open opens it.
class UIPVEShowMissionDataPanel : public Singleton<UIPVEShowMissionDataPanel, Popup> {
public:
    using Popup::Init;
    /// Makes the stage the current one. One that cannot be played closes the panel.
    void Init(int stageIndex);
    void Removed() override { IsShow = false; }
    void CherkStar(int stageIndex);
    void Describe(Fields& fields) override;

    bool IsShow = false;

private:
    void ShowRanks(const NewStageData& stage, const CoinData& coins);
    void ShowGoal(const NewStageData& stage);
    void ContinueGuide();
    void Play();

    Handle<Label> TopLevel, MapLevelInfo;
    Handle<Image> mModeIcon;
    Handle<Object> BtnPlay;
    /// For one, two and three stars.
    std::vector<Handle<Object>> ImgStar, mRanks;
    int mCurStageIndex = 0, StarCount = 0;
};

}  // namespace wm
