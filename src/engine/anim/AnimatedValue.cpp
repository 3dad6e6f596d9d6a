/*
 * Ties one channel of an animation to a setter, so that sampled keys reach an object's pose or a
 * component's field through the same Write. The constructor tries the pose names first and looks
 * among the components only when none of them set mSet. A pose value also records its rest value,
 * on which relative keys build and to which Relax returns.
 */
#include "engine/anim/AnimatedValue.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/core/Text.h"
#include "engine/scene/Component.h"

namespace wm {
namespace {

Vec4 Pack(Quat q) {
    return {q.x, q.y, q.z, q.w};
}

// The quaternion's constructor takes w first, while the vector keeps it last.
Quat Unpack(Vec4 v) {
    return {v.w, v.x, v.y, v.z};
}

/// As a template gives it: relative to the anchors.
Vec3 Place(const Object& object) {
    return {object.AnchoredPosition(), object.LocalPosition().z};
}

void SetPlace(Object& object, Vec3 place) {
    // This call is there for z. The next one then settles x and y relative to the anchors, so the
    // order matters.
    object.SetLocalPosition(place);
    object.SetAnchoredPosition(place);
}

}  // namespace

AnimatedValue::AnimatedValue(Object& root, const AnimationSet::Channel& channel) {
    Object& object = channel.path.empty() ? root : root.At(channel.path);
    BindPose(object, channel.field);
    if (!mSet) BindField(object, channel.field);
}

void AnimatedValue::BindPose(Object& object, std::string_view field) {
    mTarget = object;
    if (field == "pos") {
        mRest = Vec4(Place(object), 0);
        mSet = [&object](Vec4 value) { SetPlace(object, value); };
    } else if (field == "rot") {
        mKind = Kind::Rotation;
        mRest = Pack(object.LocalRotation());
        mSet = [&object](Vec4 value) { object.SetLocalRotation(Unpack(value)); };
    } else if (field == "scale") {
        mKind = Kind::Scale;
        mRest = Vec4(object.LocalScale(), 1);
        mSet = [&object](Vec4 value) { object.SetLocalScale(Vec3(value)); };
    } else if (field == "size") {
        mRest = Vec4(object.SizeDelta(), 0, 0);
        mSet = [&object](Vec4 value) { object.SetSizeDelta(value); };
    } else if (field == "active") {
        mKind = Kind::Flag;
        mRest = Vec4(object.IsActiveSelf());
        mSet = [&object](Vec4 value) { object.SetActive(value.x != 0); };
    }
    // A fade that begins before the first write thus starts from the rest pose, and Relax sees
    // nothing to do.
    mWritten = mRest;
}

void AnimatedValue::BindField(Object& object, std::string_view field) {
    const auto parts = Split(field, '.');
    for (const auto& component : object.Components()) {
        const Component& candidate = *component;
        // With a prefix, as in "Type.field", only components of that type count; a bare name takes
        // the first component that can animate it.
        if (parts.size() > 1 && Demangle(typeid(candidate).name()) != parts[0]) continue;
        Fields fields;
        component->Describe(fields);
        if (const Fields::Field* found = fields.Find(parts.back()); found && found->animate) {
            mTarget = component.get();
            mSet = found->animate;
            return;
        }
    }
    throw std::runtime_error(fmt::format("{} has no field \"{}\" that can be animated", object.Path(), field));
}

void AnimatedValue::Follow(const AnimationSet::Track& track, float time, float blend) {
    const Vec4 key = track.Sample(time);
    const bool relative = track.relative && mRest;
    // The key stands on the right, so a relative turn is made about the axes of the rest rotation.
    if (mKind == Kind::Rotation) return Write(Pack(relative ? Unpack(*mRest) * FromEuler(key) : FromEuler(key)), blend);
    if (!relative || mKind == Kind::Flag) return Write(key, blend);
    // A rest scale of 2 with a key of 1.5 gives 3; a rest position of 10 with a key of 5 gives 15.
    Write(mKind == Kind::Scale ? *mRest * key : *mRest + key, blend);
}

void AnimatedValue::Relax(float blend) {
    // Once at rest it is left alone, so that other code may move it.
    if (mRest && mWritten != mRest) Write(*mRest, blend);
}

void AnimatedValue::Write(Vec4 value, float blend) {
    // The target may be gone, and the setter holds a bare reference to it. A default value stops
    // here too, since its mSet is empty.
    if (!mTarget) return;
    // A flag switches at once. A component's field has nothing to fade from before its first
    // write, so that value is set outright.
    if (blend < 1 && mFadeFrom && mKind != Kind::Flag) {
        value = mKind == Kind::Rotation ? Pack(glm::slerp(Unpack(*mFadeFrom), Unpack(value), blend))
                                        : glm::mix(*mFadeFrom, value, blend);
    }
    mWritten = value;
    mSet(value);
}

}  // namespace wm
