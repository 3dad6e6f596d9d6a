#pragma once

#include <array>

#include "battle_ui/versus/Match.h"
#include "frame/panels/UIBase.h"
#include "frame/pool/Delivery.h"
#include "platform/ads/EAdsSourceType.h"

namespace wm {

/// What the displays over both versus modes share: a contestant on either side, the wind, the cancel area, and the
/// way from the game's end to its result. A display binds itself to the running model when it opens.
class UIPVPFightBase : public UIBase {
public:
    void Describe(Fields& fields) override;

protected:
    /// The left side is 0 and the right 1.
    std::size_t SideOf(int playerID) const { return (playerID == kLocalPlayerID) == mIsPlayerLeft ? 0 : 1; }
    /// Seats the contestants, takes the model's wind and reports the start.
    void Initinfo(VersusModel& model);
    void ShowScore(int playerID, int score);
    void CreatShootScore(int Score);
    /// Takes away what only play needs.
    void EndPlay();
    void CreatFinish();
    /// Counts the game and opens the result, after an ad once the first games are over.
    void OpenResult(std::string_view uiName, EAdsSourceType adSource, int adPlacement, Delivery call);

    struct Side {
        Handle<Image> head, state;
        Handle<Label> name, grad;
        /// Tells the player which side is his.
        Handle<Object> mark;
    };
    std::array<Side, 2> mSides;

private:
    void Awake() override;
    void ChangeInfo();
    void CreatImgWind(const WindInfo& info);

    Handle<Object> mPauseButton, CannelShoot;
    bool mIsPlayerLeft = true;
};

}  // namespace wm
