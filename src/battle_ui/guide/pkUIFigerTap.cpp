#include "battle_ui/guide/pkUIFigerTap.h"

#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Widgets.h"

namespace wm {
namespace {

constexpr float kLoopSeconds = 1, kTapRise = 50;

/// Where the text lies from the finger, in halves of its way, and the corner by which it hangs there.
struct TextPlace {
    Vec2 side, pivot;
};

/// By TextShowType.
constexpr TextPlace kTextPlaces[] = {{{0, 0}, {0.5f, 0.5f}}, {{-1, 0}, {1, 0.5f}}, {{1, 0}, {0, 0.5f}},
                                     {{0, 1}, {0.5f, 0}},    {{0, 1}, {1, 0}},     {{0, 1}, {0, 0}},
                                     {{0, -1}, {0.5f, 1}},   {{0, -1}, {1, 1}},    {{0, -1}, {0, 1}}};

/// Where the finger's way begins and ends, from the target, in lengths of `figerOffset`.
struct Way {
    Vec2 from, to;
};

/// By AniType.
constexpr Way kWays[] = {{{-1, 0}, {0, 0}}, {{1, 0}, {0, 0}},    {{0, -0.5f}, {0, -1}},
                         {{0, 0}, {0, 0}},  {{0, 0.5f}, {0, 0}}, {{0, -0.5f}, {0, 0}}};

/// Where the words go when the place asked for would cover other words: beside the target, left, then right.
constexpr pkUIFigerTap::TextShowType kSidePlaces[] = {pkUIFigerTap::TextShowType::Left,
                                                      pkUIFigerTap::TextShowType::Right};

}  // namespace

WINDMARK_COMPONENT(pkUIFigerTap);
WINDMARK_COMPONENT(UIFigerTap);

void pkUIFigerTap::Describe(Fields& fields) {
    fields.Ref("mFigerTip", mFigerTip).Ref("Txt_TopShowInfo", Txt_TopShowInfo);
}

void pkUIFigerTap::Init(AniType aniType, const Object& target, TextShowType textType, std::string_view key,
                        const Object& canvas, FigerTower tower) {
    const int axis = aniType == AniType::Horizontal || aniType == AniType::UnHorizontal ? 0 : 1;
    figerOffset = canvas.WorldScale()[axis] * GetObject().Size()[axis];
    mTextShowType = textType;
    LoadData(target, key, tower);
    StartMotion(aniType);
}

void pkUIFigerTap::LoadData(const Object& target, std::string_view key, FigerTower tower) {
    mFigerTip->SetPosition({target.WorldRect().Center(), 0});
    LoadText(target, key);
    LoadFiger(tower);
}

void pkUIFigerTap::LoadText(const Object& target, std::string_view key) {
    if (mTextShowType == TextShowType::None) return Txt_TopShowInfo->SetText("");
    Txt_TopShowInfo->SetKey(key);
    PlaceText(target, mTextShowType);
    for (const TextShowType side : kSidePlaces) {
        if (!CoversOtherWords()) return;
        PlaceText(target, side);
    }
    if (CoversOtherWords()) PlaceText(target, mTextShowType);
}

void pkUIFigerTap::PlaceText(const Object& target, TextShowType type) {
    const auto [side, pivot] = kTextPlaces[static_cast<int>(type)];
    Object& text = Txt_TopShowInfo->GetObject();
    text.SetPivot(pivot);
    // Beside the target, the words keep clear of the whole target, not only of the finger at its middle.
    const float besideTarget = side.x * target.WorldRect().Size().x / 2.f;
    text.SetPosition(mFigerTip->Position() + Vec3(side * figerOffset / 2.f + Vec2(besideTarget, 0), 0));
    Txt_TopShowInfo->SetAlignment({pivot.x, 0.5f});
}

bool pkUIFigerTap::CoversOtherWords() {
    const Rect mine = Txt_TopShowInfo->TextRect();
    Interface& interface = Shared<Interface>();
    for (Object* root : World::Current().Roots()) {
        for (Label* label : root->GetAllInChildren<Label>()) {
            if (label == Txt_TopShowInfo.Get() || !label->IsRunning() || !interface.IsShown(label->GetObject()))
                continue;
            if (!mine.Intersection(label->TextRect()).IsEmpty()) return true;
        }
    }
    return false;
}

void pkUIFigerTap::LoadFiger(FigerTower tower) {
    mFigerTip->SetLocalScale(tower == FigerTower::Down ? -1 : 1);
}

void pkUIFigerTap::StartMotion(AniType aniType) {
    const auto [from, to] = kWays[static_cast<int>(aniType)];
    const auto place = [this, target = mFigerTip->Position()](Vec2 along) {
        mFigerTip->SetPosition(target + Vec3(along * figerOffset, 0));
    };
    place(from);
    Tweens::Kill(*this);
    Tweens::Value(*this, from, to, kLoopSeconds, place).Loops(kForever);
}

void UIFigerTap::Describe(Fields& fields) {
    fields.Ref("TxtTap", TxtTap);
}

void UIFigerTap::Start() {
    TxtTap->SetKey("Tap");
    Tweens::MoveLocalY(TxtTap->GetObject(), kTapRise, kLoopSeconds).Relative().Loops(kForever);
}

}  // namespace wm
