#pragma once

#include "frame/panels/UIBase.h"

namespace wm {

class Image;
class Label;

enum class PointState {
    Lock,  // beyond the frontier
    now,   // the next stage to play
    open,  // before the frontier
};

/// One stage on a chapter's map.
class pkUIPVEMapPointNew : public UIBase {
public:
    using UIBase::Init;
    void Init(int number, int mapID);
    void Removed() override;
    /// Draws the point as if it had that state.
    void SetSpriteByCustom(PointState state);
    void SetUnlockEffect();
    void BtnClick();
    /// Offers the stage, or on a locked chapter its unlock.
    void GoToNextStage();

    void Describe(Fields& fields) override;

private:
    void SetShowIcon(PointState state, bool willUnlock);
    void SetStarActive(bool show);
    bool WasJustPlayed() const;
    void SetStarsEffect();
    void CheckCoinFly();
    void PlayEffect(std::string_view name, Vec3 position = {});
    void RemoveEffects();

    Handle<Label> Txt_ShowID;
    std::vector<Handle<Image>> StarArr;
    Handle<Image> Img_ShowState;
    Handle<Object> Img_ShowLock, mHalo, mEffects;
    int mStageID = 0, mMapID = 0;
    PointState mNowState = PointState::Lock;
};

}  // namespace wm
