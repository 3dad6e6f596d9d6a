/*
 * Plays the flight of a reward into its counter as a chain of timed steps. Init schedules the
 * icons and, separately, the counter; AppearTopInfo fades the counter in, ReflashTopInfo counts it
 * up, and RetrunSelf fades it out and reports the end. The steps share the reward's kind and
 * amount, which Init must set first, and the kind selects both the counter and the row of currency
 * data. Each flying icon is a panel of its own that removes itself on landing.
 */
#include "widgets/currency/UICoinFlyImgTop.h"

#include <fmt/format.h>

#include "engine/ui/Widgets.h"
#include "frame/audio/AudioManager.h"
#include "frame/panels/NewUIManager.h"
#include "frame/util/NumberManager.h"
#include "progress/SaveManager.h"

namespace wm {
namespace {

using ShowType = UICoinFlyImgTop::ShowType;

constexpr float kIconInterval = 0.15f, kCounterDelay = 0.2f, kFadeSeconds = 0.5f, kFeeFlightSeconds = 1;
constexpr float kAddTextRise = 25;

struct Currency {
    std::string_view sprite;
    float iconScale;
    AudioEnum sound;
    // A function, not a number, so the balance is read at the moment of the call.
    int (*amount)();
    Event<> SaveManager::*refresh;
};

const Currency& CurrencyOf(ShowType type) {
    // Indexed by ShowType, so the rows must keep the order Coin, Dia, Life.
    static constexpr Currency kCurrencies[] = {
        {"Common/gold", 1, AudioEnum::pkaudio_seCoinGet, [] { return Player().PlayerMoney; },
         &SaveManager::ReFlashCoin},
        {"Common/IconDiamond", 1, AudioEnum::pkaudio_uiBuyDiamond, [] { return Player().PlayerDiamond; },
         &SaveManager::ReFlashDia},
        {"Shop/power_1", 0.4f, AudioEnum::pkaudio_uiBuyLife, [] { return Player().NowHP(); },
         &SaveManager::ReFlashLife},
    };
    return kCurrencies[static_cast<int>(type)];
}

}  // namespace

WINDMARK_COMPONENT(UICoinFlyImgTop);
WINDMARK_COMPONENT(UICoinFly);

void UICoinFlyImgTop::Show(UIMatchType canvas, bool IsReflashTopInfo, ShowType kind, int RewardCount, Vec3 OrgPos,
                           int FlyCount, Action action) {
    // Captured by value, because references to the arguments would dangle if the panel were set up
    // after this call returns.
    NewUIManager::Instance()->AddUI("pkUIImgTop", canvas, UiType::Top, [=](UICoinFlyImgTop& bar) {
        bar.Init(IsReflashTopInfo, kind, RewardCount, OrgPos, FlyCount, action);
    });
}

void UICoinFlyImgTop::Describe(Fields& fields) {
    // Bound in the order of ShowType, by which Shown() indexes the same array.
    auto& [coin, dia, life] = mCounters;
    fields.Ref("CoinInfo", coin.info)
        .Ref("CoinCountText", coin.countText)
        .Ref("AddText_Coin", coin.addText)
        .Ref("mCoinPos", coin.iconPos);
    fields.Ref("DiaInfo", dia.info)
        .Ref("DiaCountText", dia.countText)
        .Ref("AddText_Dia", dia.addText)
        .Ref("mDiaPos", dia.iconPos);
    fields.Ref("LifeInfo", life.info)
        .Ref("LifeCountText", life.countText)
        .Ref("AddText_Life", life.addText)
        .Ref("mLifePos", life.iconPos);
    fields.Value("AddTextFlyTime", AddTextFlyTime).Value("ReflashTime", ReflashTime);
}

void UICoinFlyImgTop::Init(bool IsReflashTopInfo, ShowType kind, int RewardCount, Vec3 OrgPos, int FlyCount,
                           Action action) {
    // Paired with ReleaseWaiting in RetrunSelf; a path that ended without it would leave input
    // blocked.
    HoldWaiting();
    mIsReflashTopInfo = IsReflashTopInfo;
    mNowShowType = kind;
    mRewardCount = RewardCount;
    DoAction = std::move(action);
    // All three are hidden, since only the counter of the current kind is faded in later.
    for (const Counter& counter : mCounters) {
        counter.info->SetAlpha(0);
        counter.addText->SetAlpha(0);
    }
    // Icons leave 0.15 seconds apart: five of them at 0, 0.15, 0.3, 0.45 and 0.6 seconds. The
    // counter starts at 0.2 seconds whatever their number, so it does not wait for the last to
    // land.
    for (int i = 0; i < FlyCount; ++i)
        Invoke("CreatFlyCoin", static_cast<float>(i) * kIconInterval, [this, OrgPos] { CreatFlyCoin(OrgPos); });
    Invoke("AppearTopInfo", kCounterDelay, [this] { AppearTopInfo(); });
}

void UICoinFlyImgTop::CreatFlyCoin(Vec3 origin) {
    // Converted from world to the bar's own space, because the icon becomes a child of the bar and
    // moves in local coordinates.
    const Vec3 target = GetObject().ToLocal(Shown().iconPos->Position());
    NewUIManager::Instance()->AddUI(
        "pkUICoinFly", GetObject(), &GetObject(), UiType::Cell,
        [kind = mNowShowType, origin, target](UICoinFly& icon) { icon.SimpleToShow(kind, origin, target); });
}

void UICoinFlyImgTop::AppearTopInfo() {
    // Must come before ShowCount, which prints this maximum behind the number of lives.
    MaxLife = Player().GetPlayerMaximumLife();
    // The balance already includes the reward, so it is taken off again for the start: with 150
    // owned after a reward of 50, the counter runs from 100 to 150.
    ShowCount(CurrencyOf(mNowShowType).amount() - mRewardCount);
    Sequence(*this).Append(Tweens::Fade(*Shown().info, 1, kFadeSeconds)).OnComplete([this] { ReflashTopInfo(); });
}

void UICoinFlyImgTop::ReflashTopInfo() {
    Label& added = *Shown().addText;
    added.SetText(fmt::format("+{}", mRewardCount));
    // Back to the origin, so that the rise of 25 units starts from the same place each time.
    added.GetObject().SetLocalPosition({});
    Sequence(*this)
        .Append(Tweens::MoveLocalY(added.GetObject(), kAddTextRise, AddTextFlyTime))
        .Join(Tweens::Fade(added, 1, kFadeSeconds))
        .Append(Tweens::Fade(added, 0, kFadeSeconds));

    const Currency& currency = CurrencyOf(mNowShowType);
    PlayAudio(currency.sound);
    // Starts at the number last shown and ends at the balance read now, so a change during the
    // fade-in is included. Passing each step through ShowCount keeps TempCount in line with the
    // text.
    Tweens::Value(*this, TempCount, currency.amount(), ReflashTime, [this](int count) {
        ShowCount(count);
    }).OnComplete([this] { RetrunSelf(); });
}

void UICoinFlyImgTop::ShowCount(int count) {
    TempCount = count;
    const std::string number = NumberManager::GetNum(count);
    Shown().countText->SetText(mNowShowType == ShowType::Life ? fmt::format("{}/{}", number, MaxLife) : number);
}

void UICoinFlyImgTop::RetrunSelf() {
    // The fade runs on while the lines below release the input and report the end, so the action
    // does not wait for the bar to vanish.
    Sequence(*this).Append(Tweens::Fade(*Shown().info, 0, kFadeSeconds)).OnComplete([this] { RemoveSelfUI(); });
    ReleaseWaiting();
    // Read first: the action may close this bar and open it again for another reward.
    const auto refresh = mIsReflashTopInfo ? CurrencyOf(mNowShowType).refresh : nullptr;
    RunOnce(DoAction);
    // Comes after the action, so listeners to the event see what the action changed. The pointer
    // is null when no refresh was asked for.
    if (refresh) (Profile().*refresh)();
}

void UICoinFly::Describe(Fields& fields) {
    fields.Ref("ShowImage", ShowImage).Value("CoinFlyTime", CoinFlyTime);
}

void UICoinFly::Appear(ShowType type, Vec3 origin) {
    ShowImage->SetSprite(CurrencyOf(type).sprite);
    // Follows the sprite, whose size it takes over; the scale then shrinks the life icon to 0.4 of
    // that.
    ShowImage->SetNativeSize();
    ShowImage->GetObject().SetLocalScale(CurrencyOf(type).iconScale);
    GetObject().SetPosition(origin);
}

void UICoinFly::SimpleToShow(ShowType type, Vec3 Org, Vec3 tar) {
    Appear(type, Org);
    // The target is local to the parent although the start was set in world space.
    Sequence(*this).Append(Tweens::MoveLocal(GetObject(), tar, CoinFlyTime)).OnComplete([this] { RemoveSelfUI(); });
}

void UICoinFly::InitToShow(const Object& Org, const Object& Tar) {
    Appear(ShowType::Coin, Org.Position());
    // Both ends are world positions here, so the two objects may have different parents.
    Sequence(*this).Append(Tweens::Move(GetObject(), Tar.Position(), kFeeFlightSeconds)).OnComplete([this] {
        RemoveSelfUI();
    });
}

}  // namespace wm
