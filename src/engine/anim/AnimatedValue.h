#pragma once

#include "engine/anim/AnimationSet.h"
#include "engine/core/Handle.h"

#include <functional>

namespace wm {

class Object;

/// A channel of an AnimationSet, tied to the pose or the component field that it moves.
class AnimatedValue {
public:
    /// One that moves nothing.
    AnimatedValue() = default;
    /// Throws when `root` has no such descendant or field.
    AnimatedValue(Object& root, const AnimationSet::Channel& channel);

    /// Keeps the present value as the one to fade from.
    void BeginFade() { mFadeFrom = mWritten; }
    /// Sets the value of `track` at `time`, `blend` of the way from where the fade began.
    void Follow(const AnimationSet::Track& track, float time, float blend);
    /// For a clip without a track on this channel: leads a pose back to where the template put it.
    void Relax(float blend);

private:
    enum class Kind { Plain, Scale, Rotation, Flag };

    void BindPose(Object& object, std::string_view field);
    void BindField(Object& object, std::string_view field);
    void Write(Vec4 value, float blend);

    Handle<const Tracked> mTarget;
    std::function<void(Vec4)> mSet;
    Kind mKind = Kind::Plain;
    /// A rotation is held as a quaternion. A component's field cannot be read, so it has no rest value.
    std::optional<Vec4> mRest, mWritten, mFadeFrom;
};

}  // namespace wm
