/*
 * Builds the tweens that animate an object's vectors, its rotation or a piece of text. Most public
 * functions pick a Channel and pass it to Whole, Axis, Angles or Shake, which go on to To or
 * Custom. What they hand over is a begin step: it reads the start value when the tween first
 * shows, or at once under From, and returns the function that writes each later value. The lambdas
 * hold the object by reference and so rely on TweenState checking its target, the same object,
 * before it applies anything.
 */
#include "engine/anim/Tween.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace wm::Tweens {
namespace {

/// A vector of an object, by its two accessors.
template <class T>
struct Channel {
    T (Object::*get)() const;
    void (Object::*set)(T);
};

constexpr Channel<Vec3> kPosition{&Object::Position, &Object::SetPosition};
constexpr Channel<Vec3> kLocalPosition{&Object::LocalPosition, &Object::SetLocalPosition};
constexpr Channel<Vec3> kEuler{&Object::Euler, &Object::SetEuler};
constexpr Channel<Vec3> kLocalEuler{&Object::LocalEuler, &Object::SetLocalEuler};
constexpr Channel<Vec3> kScale{&Object::LocalScale, &Object::SetLocalScale};
constexpr Channel<Vec2> kAnchored{&Object::AnchoredPosition, &Object::SetAnchoredPosition};
constexpr Channel<Vec2> kSizeDelta{&Object::SizeDelta, &Object::SetSizeDelta};

// The channel is captured by value because the parameter is gone by the time the tween runs.
template <class T>
Tween Whole(Object& object, Channel<T> channel, T end, float seconds) {
    const auto get = [&object, channel] { return (object.*channel.get)(); };
    return To(
        object, get, [&object, channel](T value) { (object.*channel.set)(value); }, end, seconds);
}

// Each write reads the whole vector again and replaces one component. MoveX and MoveY can
// therefore run together on one object, where two Whole tweens would overwrite each other.
template <class T>
Tween Axis(Object& object, Channel<T> channel, int axis, float end, float seconds) {
    const auto get = [&object, channel, axis] { return (object.*channel.get)()[axis]; };
    const auto set = [&object, channel, axis](float value) {
        T vector = (object.*channel.get)();
        vector[axis] = value;
        (object.*channel.set)(vector);
    };
    return To(object, get, set, end, seconds);
}

Tween Angles(Object& object, Channel<Vec3> channel, Vec3 end, float seconds, Turn turn) {
    return Custom(object, seconds, [&object, channel, end, turn](Mode mode) -> Apply {
        Vec3 first = (object.*channel.get)(), last = mode.relative ? first + end : end;
        // The end is restated relative to the start: from 350 to 10 degrees it becomes 370, so the
        // mix climbs 20 degrees instead of falling 340. A relative turn keeps its full difference,
        // so adding 720 makes two turns.
        if (turn == Turn::Shortest && !mode.relative) {
            for (int axis = 0; axis < 3; ++axis) last[axis] = first[axis] + DeltaAngle(first[axis], last[axis]);
        }
        // Swapped only after the shortest way is worked out, so From travels the same arc
        // backwards.
        if (mode.from) std::swap(first, last);
        return [&object, channel, first, last](float t) { (object.*channel.set)(Mix(first, last, t)); };
    });
}

// The offsets are drawn once, when the tween is made, so further loops and restarts repeat the
// same swings.
Tween Shake(Object& object, Channel<Vec3> channel, float seconds, Vec3 strength, int vibrato) {
    // At least two, so that one offset lies between the two ends, which stay zero. A vibrato of 10
    // over 0.5 seconds gives 5 swings and 6 offsets, of which 1 to 4 are filled.
    const int swings = std::max(2, static_cast<int>(vibrato * seconds));
    std::vector<Vec3> offsets(swings + 1);
    for (int i = 1; i < swings; ++i) {
        // The sides alternate while the reach shrinks: with 5 swings it is 1, -0.8, 0.6 and -0.4,
        // before the random factor.
        const float reach = (i % 2 ? 1.f : -1.f) * (1 - static_cast<float>(i - 1) / swings);
        for (int axis = 0; axis < 3; ++axis) offsets[i][axis] = strength[axis] * reach * GetRandom().Float(0.4f, 1);
    }
    const auto begin = [&object, channel, offsets, swings](Mode) -> Apply {
        return [&object, channel, offsets, swings, rest = (object.*channel.get)()](float t) {
            // At t = 1 the product equals `swings`, and the clamp keeps i + 1 inside the offsets.
            // The fraction is then 1, which lands on the last, zero offset and so exactly on
            // `rest`.
            const int i = std::clamp(static_cast<int>(t * swings), 0, swings - 1);
            (object.*channel.set)(rest + Mix(offsets[i], offsets[i + 1], t * swings - i));
        };
    };
    // Any other ease would bunch the swings together in time.
    return Custom(object, seconds, begin).With(Ease::Linear);
}

/// Where each UTF-8 character starts, and then where the text ends.
std::vector<std::size_t> CharacterStarts(const std::string& text) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Continuation bytes have the form 10xxxxxx, so every other byte starts a character. A
        // one-byte letter followed by a two-byte one gives 0, 1 and, for the end, 3.
        if ((text[i] & 0xC0) != 0x80) starts.push_back(i);
    }
    // Keeps the list from ever being empty and makes its size one more than the number of
    // characters.
    starts.push_back(text.size());
    return starts;
}

}  // namespace

Tween Move(Object& object, Vec3 end, float seconds) {
    return Whole(object, kPosition, end, seconds);
}
Tween MoveX(Object& object, float end, float seconds) {
    return Axis(object, kPosition, 0, end, seconds);
}
Tween MoveY(Object& object, float end, float seconds) {
    return Axis(object, kPosition, 1, end, seconds);
}
Tween MoveLocal(Object& object, Vec3 end, float seconds) {
    return Whole(object, kLocalPosition, end, seconds);
}
Tween MoveLocalX(Object& object, float end, float seconds) {
    return Axis(object, kLocalPosition, 0, end, seconds);
}
Tween MoveLocalY(Object& object, float end, float seconds) {
    return Axis(object, kLocalPosition, 1, end, seconds);
}
Tween MoveLocalZ(Object& object, float end, float seconds) {
    return Axis(object, kLocalPosition, 2, end, seconds);
}
Tween MoveAnchored(Object& object, Vec2 end, float seconds) {
    return Whole(object, kAnchored, end, seconds);
}
Tween MoveAnchoredX(Object& object, float end, float seconds) {
    return Axis(object, kAnchored, 0, end, seconds);
}
Tween MoveAnchoredY(Object& object, float end, float seconds) {
    return Axis(object, kAnchored, 1, end, seconds);
}
Tween Scale(Object& object, Vec3 end, float seconds) {
    return Whole(object, kScale, end, seconds);
}
Tween Scale(Object& object, float end, float seconds) {
    return Scale(object, Vec3(end), seconds);
}
Tween Resize(Object& object, Vec2 sizeDelta, float seconds) {
    return Whole(object, kSizeDelta, sizeDelta, seconds);
}
Tween Rotate(Object& object, Vec3 degrees, float seconds, Turn turn) {
    return Angles(object, kEuler, degrees, seconds, turn);
}
Tween RotateLocal(Object& object, Vec3 degrees, float seconds, Turn turn) {
    return Angles(object, kLocalEuler, degrees, seconds, turn);
}
Tween ShakePosition(Object& object, float seconds, Vec3 strength, int vibrato) {
    return Shake(object, kLocalPosition, seconds, strength, vibrato);
}
Tween ShakeRotation(Object& object, float seconds, Vec3 strength, int vibrato) {
    return Shake(object, kLocalEuler, seconds, strength, vibrato);
}
Tween ShakeScale(Object& object, float seconds, Vec3 strength, int vibrato) {
    return Shake(object, kScale, seconds, strength, vibrato);
}

Tween LookAt(Object& object, Vec3 point, float seconds) {
    return Custom(object, seconds, [&object, point](Mode) -> Apply {
        // Both rotations are fixed when the tween begins, so it does not follow an object that
        // moves meanwhile.
        const Quat first = object.Rotation(), last = LookRotation(point - object.Position());
        return [&object, first, last](float t) { object.SetRotation(glm::slerp(first, last, t)); };
    });
}

Tween JumpLocal(Object& object, Vec3 end, float height, int hops, float seconds) {
    const auto begin = [&object, end, height, hops = std::max(hops, 1)](Mode mode) -> Apply {
        const Vec3 first = object.LocalPosition(), last = mode.relative ? first + end : end;
        return [&object, first, last, height, hops](float t) {
            // The factor 4 * hop * (1 - hop) is 0 at both ends of a hop and 1 in its middle, so
            // `height` is the peak above the straight path. With 2 hops, t = 0.25 gives hop = 0.5
            // and the full height; t = 1 gives 0, which lands on `last`.
            const float hop = glm::fract(t * hops);
            object.SetLocalPosition(Mix(first, last, t) + kUp * (height * 4 * hop * (1 - hop)));
        };
    };
    return Custom(object, seconds, begin).With(Ease::Linear);
}

Tween Text(const Tracked& target, std::function<std::string()> get, std::function<void(std::string)> set,
           std::string end, float seconds) {
    return Custom(target, seconds, [=](Mode) -> Apply {
        const std::string start = get();
        return [=, oldStarts = CharacterStarts(start), newStarts = CharacterStarts(end)](float t) {
            // Counted in characters, not bytes, so a multi-byte character is never cut. The clamp
            // is for eases that overshoot, which would index outside the list.
            const std::size_t written = std::lround(std::clamp(t, 0.f, 1.f) * (newStarts.size() - 1));
            // The old text stays visible behind the new until the end, when its remainder goes at
            // once. From "hello" to "hi", t = 0.8 shows "hillo" and t = 1 shows "hi".
            const std::size_t kept = t >= 1 ? start.size() : oldStarts[std::min(written, oldStarts.size() - 1)];
            set(end.substr(0, newStarts[written]) + start.substr(kept));
        };
    });
}

}  // namespace wm::Tweens
