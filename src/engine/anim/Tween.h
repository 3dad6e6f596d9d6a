#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Ease.h"
#include "engine/core/Event.h"

namespace wm {

class Object;
struct TweenState;

enum class LoopType { Restart, Yoyo };
inline constexpr int kForever = -1;

/// A running animation. It starts on the next frame, reads its start value when its delay is over, counts game time,
/// eases with OutQuad unless told otherwise, and ends with its target. This is a weak handle: on a tween that has
/// ended, every call does nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(const std::shared_ptr<TweenState>& state) : mState(state) {}

    Tween& With(Ease ease);
    Tween& With(Curve curve);
    Tween& Delay(float seconds);
    /// `count` runs in all. A tween that loops kForever never completes.
    Tween& Loops(int count, LoopType type = LoopType::Restart);
    /// Jumps to the given value now and runs to the present one.
    Tween& From();
    /// The given value is added to the start value. Comes before From.
    Tween& Relative();
    /// Ignores the time scale.
    Tween& InRealTime();
    /// Stays after completing, so that it can be restarted.
    Tween& KeepAlive();
    Tween& OnUpdate(Action action);
    Tween& OnLoop(Action action);
    Tween& OnComplete(Action action);

    Tween& Pause();
    Tween& Play();
    /// Goes back to the start values at once and plays again.
    void Restart();
    /// Stops where it is, without completing.
    void Kill();
    /// Jumps to the end and runs the callbacks.
    void Complete();
    bool IsPlaying() const;

protected:
    friend class Sequence;
    template <class Edit>
    Tween& Change(Edit edit);

    std::weak_ptr<TweenState> mState;
};

/// A timeline of tweens and calls. A tween put into it is run by it alone, and still ends with its own target.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Tracked& owner);

    Sequence& Append(const Tween& tween);
    /// Starts together with the tween appended last.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float time, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCall(Action action);
    Sequence& InsertCall(float time, Action action);
};

/// Whether an angle is reached by the shortest way or by turning through the whole difference.
enum class Turn { Shortest, Whole };

namespace Tweens {

struct Mode {
    bool from = false, relative = false;
};
/// Sets the animated thing for an eased progress from 0 to 1.
using Apply = std::function<void(float)>;

/// The tween that all others are made of. `begin` reads the start value.
Tween Custom(const Tracked& target, float seconds, std::function<Apply(Mode)> begin);

inline float Mix(float a, float b, float t) {
    return a * (1 - t) + b * t;
}
inline int Mix(int a, int b, float t) {
    return static_cast<int>(std::lround(a * (1.0 - t) + b * double{t}));
}
inline Vec2 Mix(Vec2 a, Vec2 b, float t) {
    return glm::mix(a, b, t);
}
inline Vec3 Mix(Vec3 a, Vec3 b, float t) {
    return glm::mix(a, b, t);
}
inline Vec4 Mix(Vec4 a, Vec4 b, float t) {
    return glm::mix(a, b, t);
}
inline Color Mix(Color a, Color b, float t) {
    return Color::FromVec4(glm::mix(a.ToVec4(), b.ToVec4(), t));
}

/// Any float, int, vector or colour, from what `get` gives when the tween begins.
template <class T, class Get, class Set>
Tween To(const Tracked& target, Get get, Set set, T end, float seconds) {
    return Custom(target, seconds, [=](Mode mode) -> Apply {
        T first = get(), last = end;
        if constexpr (requires { first + end; }) {
            if (mode.relative) last = first + end;
        }
        if (mode.from) std::swap(first, last);
        return [=](float t) { set(Mix(first, last, t)); };
    });
}

template <class T, class Set>
Tween Value(const Tracked& target, T start, T end, float seconds, Set set) {
    return To(
        target, [start] { return start; }, set, end, seconds);
}

/// Writes `end` over the start text, character by character.
Tween Text(const Tracked& target, std::function<std::string()> get, std::function<void(std::string)> set,
           std::string end, float seconds);
/// Only counts time; it pauses and is killed with the target's other tweens.
Tween Timer(const Tracked& target, float seconds, Action action = {});

Tween Move(Object& object, Vec3 end, float seconds);
Tween MoveX(Object& object, float end, float seconds);
Tween MoveY(Object& object, float end, float seconds);
Tween MoveLocal(Object& object, Vec3 end, float seconds);
Tween MoveLocalX(Object& object, float end, float seconds);
Tween MoveLocalY(Object& object, float end, float seconds);
Tween MoveLocalZ(Object& object, float end, float seconds);
Tween MoveAnchored(Object& object, Vec2 end, float seconds);
Tween MoveAnchoredX(Object& object, float end, float seconds);
Tween MoveAnchoredY(Object& object, float end, float seconds);
Tween Scale(Object& object, Vec3 end, float seconds);
Tween Scale(Object& object, float end, float seconds);
Tween Resize(Object& object, Vec2 sizeDelta, float seconds);
Tween Rotate(Object& object, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);
Tween RotateLocal(Object& object, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);
Tween LookAt(Object& object, Vec3 point, float seconds);
/// Moves to a local position in `hops` parabolas of the given height. Linear.
Tween JumpLocal(Object& object, Vec3 end, float height, int hops, float seconds);
/// Random swings about the present value, `vibrato` of them a second, that die down to it. Linear.
Tween ShakePosition(Object& object, float seconds, Vec3 strength, int vibrato = 10);
Tween ShakeRotation(Object& object, float seconds, Vec3 strength, int vibrato = 10);
Tween ShakeScale(Object& object, float seconds, Vec3 strength, int vibrato = 10);

/// These act on the tweens whose target is exactly `target`.
void Kill(const Tracked& target);
void Pause(const Tracked& target);
void Play(const Tracked& target);
bool IsPlaying(const Tracked& target);
/// Kills the tweens of an object, its descendants and all their components.
void KillTree(const Object& root);

}  // namespace Tweens
}  // namespace wm
