#pragma once

#include <array>

#include "frame/panels/UIBase.h"
#include "frame/panels/UiType.h"

namespace wm {

class CanvasGroup;
class Image;
class Label;

/// Shows where a reward goes: icons fly into a counter, which counts up. The caller has granted the reward already.
/// Input is blocked until the count ends.
class UICoinFlyImgTop : public UIBase {
public:
    enum class ShowType { Coin, Dia, Life };

    /// Opens the bar on a canvas and starts it.
    static void Show(UIMatchType canvas, bool IsReflashTopInfo, ShowType kind, int RewardCount, Vec3 OrgPos,
                     int FlyCount, Action action = {});

    using UIBase::Init;
    /// `FlyCount` icons start at the world position `OrgPos`. At the end `action` runs and, with `IsReflashTopInfo`,
    /// the profile's refresh event of that kind.
    void Init(bool IsReflashTopInfo, ShowType kind, int RewardCount, Vec3 OrgPos, int FlyCount, Action action);
    void Describe(Fields& fields) override;

private:
    struct Counter {
        Handle<CanvasGroup> info;
        Handle<Label> countText, addText;
        Handle<Object> iconPos;
    };

    Counter& Shown() { return mCounters.at(static_cast<int>(mNowShowType)); }
    void CreatFlyCoin(Vec3 origin);
    void AppearTopInfo();
    void ReflashTopInfo();
    void ShowCount(int count);
    void RetrunSelf();

    std::array<Counter, 3> mCounters;
    float AddTextFlyTime = 0.5f, ReflashTime = 1;
    ShowType mNowShowType = ShowType::Coin;
    Action DoAction;
    int mRewardCount = 0, TempCount = 0, MaxLife = 0;
    bool mIsReflashTopInfo = true;
};

/// One flying icon.
class UICoinFly : public UIBase {
public:
    /// From a world position to a position in its parent.
    void SimpleToShow(UICoinFlyImgTop::ShowType type, Vec3 Org, Vec3 tar);
    /// A coin from one object to another.
    void InitToShow(const Object& Org, const Object& Tar);
    void Describe(Fields& fields) override;

private:
    void Appear(UICoinFlyImgTop::ShowType type, Vec3 origin);

    Handle<Image> ShowImage;
    float CoinFlyTime = 0.5f;
};

}  // namespace wm
