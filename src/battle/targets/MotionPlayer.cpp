/*
 * Plays a list of steps on one object by computing its pose from the time spent in the current
 * step. Play records the starting pose, Advance adds time, moves past the steps that have ended
 * and shows the result, and Stop restores the recorded pose. Each step builds on the pose in which
 * the one before it ended.
 */
#include "battle/targets/MotionPlayer.h"

#include <algorithm>

#include "engine/anim/Ease.h"

namespace wm {

namespace {

float LengthOf(const OnceAnimation& step) {
    // A step lasts as long as its longest part; the 0 keeps negative times from making it shorter
    // than nothing.
    return std::max({step.AP_Time, step.AR_Time, step.AS_Time, 0.f});
}

float Progress(float seconds, float length) {
    // A part of no length is finished at once, which also avoids dividing by zero.
    return seconds >= length ? 1 : seconds / length;
}

Vec3 Travel(const OnceAnimation& step, float progress) {
    switch (step.animation_Pos_Type) {
        case Animation_Pos_Type::PingYi: return step.AP_Pos * progress;
        case Animation_Pos_Type::Pingyi_JianSu: return step.AP_Pos * Evaluate(Ease::InOutQuad, progress);
        case Animation_Pos_Type::TiaoYue: {
            // With 2 jumps, progress 0.25 gives hop 0.5, and 4 * 0.5 * 0.5 = 1 puts the object at
            // full jump height.
            const float hop = glm::fract(progress * static_cast<float>(std::max(step.AP_Jump_Number, 1)));
            return step.AP_Pos * progress + kUp * (step.AP_Jump_Height * 4 * hop * (1 - hop));
        }
        default: return {};
    }
}

/// Each axis turns the shortest way.
Vec3 Turning(const OnceAnimation& step, float progress) {
    // An angle of 270 becomes a turn of -90.
    const Vec3 turn{DeltaAngle(0, step.AR_Rot.x), DeltaAngle(0, step.AR_Rot.y), DeltaAngle(0, step.AR_Rot.z)};
    switch (step.animation_Rot_Type) {
        case Animation_Rot_Type::ZhouXuanZhuan: return turn * progress;
        case Animation_Rot_Type::Pendulum: return turn * Evaluate(Ease::InOutQuad, progress);
        default: return {};
    }
}

}  // namespace

void MotionPlayer::Play(Object& object, std::vector<OnceAnimation> steps, CircleType circle) {
    // The previous object must be back in its own pose before a new one is read, or replaying on
    // the same object would start from mid-motion.
    Stop();
    mObject = object;
    mSteps = std::move(steps);
    mCircle = circle;
    mBasic = mStepStart = {object.LocalPosition(), object.LocalEuler(), object.LocalScale()};
    mStep = 0;
    mStepTime = 0;
}

void MotionPlayer::Stop() {
    if (mObject) Show(mBasic);
    Abandon();
}

void MotionPlayer::Advance(float seconds) {
    if (!mObject || mStep >= mSteps.size()) return;
    mStepTime += seconds;
    // At most one pass a frame, since a loop may take no time at all.
    for (std::size_t ended = 0; ended < mSteps.size() && mStepTime >= LengthOf(mSteps[mStep]); ++ended) {
        mStepStart = PoseAt(mSteps[mStep], mStepStart, mStepTime);
        // The time left over counts towards the next step, so long frames do not slow the motion.
        mStepTime -= LengthOf(mSteps[mStep]);
        if (++mStep < mSteps.size()) continue;
        // The index now equals the list's size, which makes later calls to Advance return early.
        if (mCircle != CircleType::Loop) return Show(mStepStart);
        mStep = 0;
    }
    Show(PoseAt(mSteps[mStep], mStepStart, mStepTime));
}

MotionPlayer::Pose MotionPlayer::PoseAt(const OnceAnimation& step, const Pose& start, float seconds) {
    const bool scales = step.animation_Sca_Type == Animation_Sca_Type::SuoFang;
    // Position and rotation are offsets added to the start, while scale blends towards an absolute
    // value.
    return {start.position + Travel(step, Progress(seconds, step.AP_Time)),
            start.euler + Turning(step, Progress(seconds, step.AR_Time)),
            scales ? glm::mix(start.scale, step.AS_Sca, Progress(seconds, step.AS_Time)) : start.scale};
}

void MotionPlayer::Show(const Pose& pose) const {
    mObject->SetLocalPosition(pose.position);
    mObject->SetLocalEuler(pose.euler);
    mObject->SetLocalScale(pose.scale);
}

}  // namespace wm
