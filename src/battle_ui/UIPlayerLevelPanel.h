#pragma once

#include <optional>

#include "frame/panels/UIBase.h"

namespace wm {

class Image;
class Label;
class Slider;
struct LevelUpData;

enum class RewardDataType { Coin = 11001, Diamond = 12001, Life = 13001, Equipment = 14001, Gift = 15001 };

/// The player's level and experience. It lies inside another panel, as `<Node use="level-bar"/>`, runs up over the
/// experience gained and pays every level completed. Hidden in mid-run, it settles the rest at once.
class UIPlayerLevelPanel : public UIBase {
public:
    using UIBase::Init;
    /// With `ClickMask`, input is blocked until the bar has come to rest.
    void Init(int EXP, bool ClickMask);
    /// Settles what the run has not reached yet, and lets input through.
    void Finish();
    void CreatCoinFly();
    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void OnDisable() override { Finish(); }

    void CheckLevelUp(float lastFillSeconds);
    void Fill(int experience, float seconds, Action then);
    /// These two move the experience that is still due into the profile.
    void CompleteLevel();
    void KeepTheRest();
    void Grant(const LevelUpData& completed);
    void CelebrateLevel();
    void ShowLevel();
    void ShowExperience(int experience);

    Handle<Slider> LevelSlider;
    Handle<Label> ShowText, NowLevelText;
    Handle<Object> LevelUpEffect;
    Handle<Image> LevelUpArrow;

    /// As shown, which lags behind the profile.
    int playerNowExp = 0, playerNowLevelMaxExp = 0;
    /// Gained, and not yet in the profile.
    int WillGetEXP = 0;
    int playerNowLevelRewardCount = 0;
    std::optional<RewardDataType> NowRewardType;
    bool mIsRunning = false;
};

namespace UIPlayerLevelManager {

/// Every level past the table's end has its last row.
const LevelUpData& RowOf(int level);
/// Whether that much experience takes the player to a level that unlocks a mode.
bool CheckWhetherWillLevelUpInThisGame(int GetEXP);
/// Counts a game towards the rating prompt, unless the prompt would then fall together with a mode's unlock.
void CountGameForRating();

}  // namespace UIPlayerLevelManager

}  // namespace wm
