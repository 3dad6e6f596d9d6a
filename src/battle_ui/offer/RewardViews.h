#pragma once

#include <vector>

#include "engine/anim/Tween.h"
#include "frame/panels/UIBase.h"

namespace wm {

class Image;
class Label;
class Slider;
struct IEquipmentBaseInfo;
struct PreMatchRewardData;

/// What the offer before a stage shows in its middle.
class RewardView : public UIBase {
public:
    void Describe(Fields& fields) override;

    /// Set by the offer: to play with the reward, after a video, and to play without it.
    Action takeAction, passAction;

protected:
    /// While set, the buttons do nothing.
    bool isLock = false;
};

/// Tells at which level the offer unlocks.
class pkUIStageRewardLockView : public RewardView {
public:
    void Init() override;
    void Describe(Fields& fields) override;

private:
    Handle<Label> unlockText;
};

/// Offers coins, diamonds or lives.
class pkUIStageRewardView : public RewardView {
public:
    /// Coins grow with the stage, in steps of ten.
    static int CoinAmount(const PreMatchRewardData& data, int stage);

    using RewardView::Init;
    void Init(const PreMatchRewardData& data, int stage);
    void Describe(Fields& fields) override;

private:
    Handle<Image> rewardImage;
    Handle<Label> numberText;
};

/// Shows the piece of equipment in use beside the better one on offer.
class pkUIStageRewardEquipmentView : public RewardView {
public:
    using RewardView::Init;
    void Init(const PreMatchRewardData& data);
    void Removed() override;
    void Describe(Fields& fields) override;

private:
    void FillSide(Object& side, const IEquipmentBaseInfo& piece);
    void FillValue(Object& row, std::string_view name, float value);
    void ShowModel(Object& container, const IEquipmentBaseInfo& piece);
    void SpreadOut();

    Handle<Object> currentContainer, randomContainer;
    Handle<Image> colorImage;
    Vec3 originalPosition{}, curPosition{}, ranPosition{};
    Vec3 bowPostion{}, arrowPosition{}, aimPostion{};
    std::vector<Handle<Object>> equipmentObjects;
};

}  // namespace wm
