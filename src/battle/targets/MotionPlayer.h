#pragma once

#include <vector>

#include "config/stages/NewStageData.h"
#include "engine/scene/Object.h"

namespace wm {

/// Moves an object through a target's steps, for the battle and for the editor's preview. Its owner feeds it time.
class MotionPlayer {
public:
    /// Stops what is playing; the object's pose then becomes the one that the steps start from.
    void Play(Object& object, std::vector<OnceAnimation> steps, CircleType circle);
    /// Puts the object back where it started.
    void Stop();
    /// Leaves the object where it is, and forgets where it started.
    void Abandon() { mObject = nullptr; }
    void Advance(float seconds);

    /// Also while it rests after the last step of a list that plays once.
    bool IsMoving() const { return mObject != nullptr; }
    int NowAnimationID() const { return static_cast<int>(mStep); }

private:
    struct Pose {
        Vec3 position, euler, scale;
    };

    static Pose PoseAt(const OnceAnimation& step, const Pose& start, float seconds);
    void Show(const Pose& pose) const;

    Handle<Object> mObject;
    std::vector<OnceAnimation> mSteps;
    CircleType mCircle = CircleType::once;
    Pose mBasic{}, mStepStart{};
    std::size_t mStep = 0;
    float mStepTime = 0;
};

}  // namespace wm
