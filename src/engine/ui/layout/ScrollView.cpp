/*
 * Moves the content between the two anchored positions that Travel works out from the current
 * sizes. While a finger drags, OnDrag sets the position and LateUpdate measures the speed; once it
 * lets go, Coast carries that speed on or springs the content back. LateUpdate then brings the
 * scrollbar into line and raises Scrolled if the content has moved since the last frame.
 */
#include "engine/ui/layout/ScrollView.h"

#include "engine/ui/Interface.h"
#include "engine/ui/controls/Scrollbar.h"

namespace wm {
namespace {

// Exponential decay never quite reaches 0, so below these values a movement is taken as finished.
constexpr float kRestingSpeed = 4, kRestingDistance = 0.1f;
/// Per second: how fast the measured speed follows the finger, and how hard the ends pull back.
constexpr float kSpeedTracking = 20, kSpringRate = 18;
constexpr float kShortestKnob = 0.1f;

/// One step of a critically damped spring towards 0.
void SpringBack(float& offset, float& velocity, float seconds) {
    // The exact solution for a critically damped spring, not a small-step estimate, so a long
    // frame does not make it unstable. An offset of 100 at rest after 1/18 s has a drift of 100
    // and a decay of 0.368, which leaves 73.6.
    const float drift = (velocity + kSpringRate * offset) * seconds, decay = std::exp(-kSpringRate * seconds);
    velocity = (velocity - kSpringRate * drift) * decay;
    offset = (offset + drift) * decay;
    if (std::abs(offset) < kRestingDistance) offset = velocity = 0;
}

}  // namespace

WINDMARK_COMPONENT(ScrollView);

Vec2 ScrollView::NormalizedPosition() const {
    const Rect travel = Travel();
    // The highest position shows the left or bottom end, so the distance is counted down from it:
    // with a travel from -300 to 0, a position of -75 gives 0.25. Content with no travel counts as
    // being at its left and top.
    const Vec2 passed = travel.max - mContent->AnchoredPosition(), length = travel.Size();
    return {length.x > 0 ? passed.x / length.x : 0, length.y > 0 ? passed.y / length.y : 1};
}

void ScrollView::SetNormalized(int axis, float value) {
    // Travel depends on sizes that a pending layout may still change.
    Shared<Interface>().LayOut();
    const Rect travel = Travel();
    Vec2 position = mContent->AnchoredPosition();
    position[axis] = glm::mix(travel.max[axis], travel.min[axis], value);
    mContent->SetAnchoredPosition(position);
    mVelocity[axis] = 0;
}

void ScrollView::CenterOn(const Object& item) {
    Shared<Interface>().LayOut();
    // Summed in local space, since a panel that is opening has no scale yet.
    Vec2 centre = item.LocalRect().Center();
    // Carries the centre up through each parent's scale and position until it is in the view's own
    // space.
    for (const Object* object = &item; object && object != &GetObject(); object = object->Parent()) {
        centre = centre * Vec2(object->LocalScale()) + Vec2(object->LocalPosition());
    }
    const Rect travel = Travel();
    const Vec2 position = mContent->AnchoredPosition();
    const Vec2 wanted = glm::clamp(position + GetObject().LocalRect().Center() - centre, travel.min, travel.max);
    // mMoves picks for each axis between the old and the wanted position, so an axis that does not
    // scroll stays put.
    mContent->SetAnchoredPosition(glm::mix(position, wanted, mMoves));
    StopMovement();
}

void ScrollView::Describe(Fields& fields) {
    fields.Ref("Content", mContent)
        .OptionalRef("Scrollbar", mScrollbar)
        .Choice("direction", {"vertical", "horizontal", "both", "none"},
                [this](int choice) { SetAxes(choice == 1 || choice == 2, choice == 0 || choice == 2); })
        .Enum("ends", mEnds, {"elastic", "clamped", "free"})
        .Value("inertia", mInertia)
        .Value("glide", mGlide);
}

bool ScrollView::WantsDrag(const PointerEvent& event) const {
    // A drag across the view is left to a view around it.
    const Vec2 moved = glm::abs(event.position - event.pressPosition);
    // A drag may lean up to twice as far across as along: a vertical view takes (20, 10) but not
    // (30, 10).
    return (mMoves.x && moved.x * 2 >= moved.y) || (mMoves.y && moved.y * 2 >= moved.x);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    mDragging = true;
    // Held from where the finger came down, so that the way it went before it counted as a drag is not lost.
    mGrip = mContent->AnchoredPosition() - ToContentSpace(event.pressPosition);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!mDragging) return;
    // The content stays under the finger, past its ends too; an elastic end pulls it back once the finger lets go.
    const Rect travel = Travel();
    // The grip is the content's position minus the finger's place, so adding the finger's new
    // place moves both by the same amount.
    const Vec2 wanted = mGrip + ToContentSpace(event.position);
    const Vec2 position = mEnds == Ends::Clamped ? glm::clamp(wanted, travel.min, travel.max) : wanted;
    mContent->SetAnchoredPosition(glm::mix(mContent->AnchoredPosition(), position, mMoves));
}

void ScrollView::Awake() {
    if (!mScrollbar) return;
    mScrollbar->Changed.Subscribe(this, [this] {
        // The flag keeps UpdateScrollbar's own change from coming back here, where SetNormalized
        // would clear the velocity and end a fling.
        if (!mUpdatingScrollbar) SetNormalized(MainAxis(), mScrollbar->Fraction());
    });
}

void ScrollView::OnDisable() {
    mDragging = false;
    StopMovement();
}

void ScrollView::LateUpdate() {
    const float seconds = World::Current().RealDeltaTime();
    if (!mContent || seconds <= 0) return;
    if (!mDragging) {
        Coast(seconds);
    } else if (mInertia) {
        const Vec2 speed = (mContent->AnchoredPosition() - mLastPosition) / seconds;
        // At 60 frames a second this goes a third of the way to the new speed, which smooths out
        // uneven finger movement.
        mVelocity = glm::mix(mVelocity, speed, std::min(seconds * kSpeedTracking, 1.f));
    }
    UpdateScrollbar();
    const Vec2 position = mContent->AnchoredPosition();
    // The last position is stored in every frame, moved or not, because the next speed is measured
    // from it.
    if (std::exchange(mLastPosition, position) != position) Scrolled(NormalizedPosition());
}

void ScrollView::Coast(float seconds) {
    const Rect travel = Travel();
    Vec2 position = mContent->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        if (!mMoves[axis]) continue;
        const auto held = [&] { return std::clamp(position[axis], travel.min[axis], travel.max[axis]); };
        float& velocity = mVelocity[axis];
        // Past an elastic end the spring takes over from the glide. It starts with the fling's
        // velocity, so the content runs on a little before it turns back.
        if (float beyond = position[axis] - held(); mEnds == Ends::Elastic && beyond != 0) {
            SpringBack(beyond, velocity, seconds);
            position[axis] = held() + beyond;
            continue;
        }
        // The power makes the glide independent of the frame rate: at 0.135, a speed of 1000 falls
        // to about 367 after half a second and 135 after a whole one.
        velocity = std::abs(velocity) < kRestingSpeed ? 0 : velocity * std::pow(mGlide, seconds);
        position[axis] += velocity * seconds;
        if (mEnds == Ends::Clamped && position[axis] != held()) {
            position[axis] = held();
            velocity = 0;
        }
    }
    mContent->SetAnchoredPosition(position);
}

void ScrollView::UpdateScrollbar() {
    if (!mScrollbar) return;
    const int axis = MainAxis();
    const float view = GetObject().Size()[axis], hidden = Travel().Size()[axis];
    mScrollbar->SetActive(hidden > 0);
    // A view of 400 with 600 hidden gives a share of 0.4; a view of 100 with 1900 hidden would
    // give 0.05 and is raised to 0.1.
    mScrollbar->SetShare(hidden > 0 ? std::max(view / (view + hidden), kShortestKnob) : 1);
    mUpdatingScrollbar = true;
    mScrollbar->SetFraction(NormalizedPosition()[axis]);
    mUpdatingScrollbar = false;
}

Rect ScrollView::Travel() const {
    const Rect view = mContent->Parent()->LocalRect();
    // Content smaller than the view counts as equally large, which leaves it a single position
    // instead of a reversed range.
    const Vec2 size = glm::max(mContent->Size() * Vec2(mContent->LocalScale()), view.Size());
    const Vec2 anchor = Vec2(mContent->LocalPosition()) - mContent->AnchoredPosition();
    // Here the content's low edge meets the view's low edge. For a view from -200 to 200 and
    // content 1000 high, with its pivot and anchor at the top, this is -200 + 1000 - 200 = 600,
    // and the lowest position is 0.
    const Vec2 highest = view.min + size * mContent->Pivot() - anchor;
    return {highest - (size - view.Size()), highest};
}

Vec2 ScrollView::ToContentSpace(Vec2 screen) const {
    return mContent->Parent()->ToLocal({screen, 0});
}

}  // namespace wm
