#pragma once

#include <map>

#include "engine/anim/AnimatedValue.h"
#include "engine/scene/Component.h"

namespace wm {

/// Plays the keyframe clips of an AnimationSet on its object and the descendants; see docs/animation.md.
/// Hiding it forgets its parameters, and showing it starts the first clip again.
class Animator : public Component {
public:
    void Describe(Fields& fields) override;

    /// The pose that the objects have now becomes their rest pose.
    void SetAnimations(std::shared_ptr<const AnimationSet> animations);

    /// Parameters and triggers take effect at this frame's animation step, after the updates.
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    /// Stays set until a transition uses it.
    void SetTrigger(std::string_view name) { ParameterNamed(name).triggered = true; }

    /// Starts a clip from its beginning, whatever the transitions say. Throws when there is none of that name.
    void Play(std::string_view clip, float fade = 0);
    std::string_view CurrentClip() const;
    /// Whether the current clip has reached its end, for a loop its first.
    bool HasEnded() const { return mEnded; }

    /// The clips' event of that name: `animator.On("IsDrawFull").Subscribe(this, ...)`.
    Event<>& On(std::string_view name);

    float Speed = 1;
    /// Ignores the time scale.
    bool InRealTime = false;

private:
    friend class Animators;
    struct Parameter {
        int value = 0;
        bool changed = false, triggered = false;
    };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { mParameters.clear(); }

    Parameter& ParameterNamed(std::string_view name);
    const AnimationSet::Clip& Clip() const { return mAnimations->clips[mClip]; }
    void Step();
    void TakeTransition();
    bool Allows(const AnimationSet::Transition& transition);
    void Enter(std::size_t clip, float fade);
    void Advance(float seconds);
    void ApplyPose();
    bool RaiseEvents(float from, float to);

    std::shared_ptr<const AnimationSet> mAnimations;
    std::vector<AnimatedValue> mValues;
    std::map<std::string, Parameter, std::less<>> mParameters;
    std::map<std::string, Event<>, std::less<>> mEvents;

    std::size_t mClip = 0;
    /// Counts the clips entered, which tells when an event's handler has started another.
    unsigned mEntries = 0;
    float mTime = 0, mFadeTime = 0, mFadeLength = 0;
    bool mAtStart = true, mEnded = false;
};

}  // namespace wm
