/*
 * Moves an object's animated values through the clips of an AnimationSet. In each animation phase
 * a running animator first looks for a transition, then moves its time on, writes the pose and
 * raises the events it has passed. Transitions, Play and showing the object all go through Enter,
 * which resets the clock and starts a fade from the values last written.
 */
#include "engine/anim/Animator.h"

#include "engine/core/Log.h"

namespace wm {
namespace {

/// Earlier than any key, so that an event at time 0 lies after it.
constexpr float kBeforeStart = -1;

// Builds a string only for a new name. References to map entries stay valid while others are
// added, so callers may hold on to one.
template <class Map>
auto& EntryOf(Map& map, std::string_view name) {
    const auto found = map.find(name);
    return found != map.end() ? found->second : map[std::string(name)];
}

}  // namespace

/// Steps the running animators.
class Animators : public System {
public:
    Animators() : System(Phase::Animation) {}

    void Add(Animator& animator) {
        // An animator hidden and shown again before the next step is still listed; a second entry
        // would step it twice per frame.
        if (std::ranges::find(mAll, &animator, &Handle<Animator>::Get) == mAll.end()) mAll.emplace_back(animator);
    }

    void Step() override {
        // By index, since an animation may show another animator.
        for (std::size_t i = 0; i < mAll.size(); ++i) {
            Animator* animator = mAll[i];
            if (animator && animator->IsRunning()) RunGuarded(animator, [animator] { animator->Step(); });
        }
        // Hidden animators drop out here and return through OnEnable.
        std::erase_if(mAll, [](const Animator* animator) { return !animator || !animator->IsRunning(); });
    }

private:
    std::vector<Handle<Animator>> mAll;
};

WINDMARK_COMPONENT(Animator);

void Animator::Describe(Fields& fields) {
    fields.Custom("src", [this](std::string_view path) { mAnimations = AnimationSet::Load(path); })
        .Value("speed", Speed)
        .Value("realTime", InRealTime);
}

void Animator::Awake() {
    if (mAnimations) SetAnimations(mAnimations);
}

void Animator::OnEnable() {
    Shared<Animators>().Add(*this);
    if (mAnimations) Enter(0, 0);
}

void Animator::SetAnimations(std::shared_ptr<const AnimationSet> animations) {
    mAnimations = std::move(animations);
    mValues.assign(mAnimations->channels.size(), {});
    for (std::size_t i = 0; i < mValues.size(); ++i) {
        try {
            mValues[i] = AnimatedValue(GetObject(), mAnimations->channels[i]);
        } catch (const std::exception& error) {
            // The value stays a default one that moves nothing, and the other channels still play.
            Log::Error("{}: {}", mAnimations->channels[i].where, error.what());
        }
    }
    // The old index may lie beyond the clips of the new set.
    mClip = 0;
    if (IsRunning()) Enter(0, 0);
}

void Animator::SetInteger(std::string_view name, int value) {
    Parameter& parameter = ParameterNamed(name);
    // The flag is only raised here: going from 1 to 2 and back to 1 before the step still counts
    // as a change.
    if (std::exchange(parameter.value, value) != value) parameter.changed = true;
}

int Animator::GetInteger(std::string_view name) const {
    const auto found = mParameters.find(name);
    return found == mParameters.end() ? 0 : found->second.value;
}

void Animator::Play(std::string_view clip, float fade) {
    if (mAnimations) Enter(mAnimations->ClipIndex(clip), fade);
}

std::string_view Animator::CurrentClip() const {
    return mAnimations ? std::string_view(Clip().name) : "";
}

Event<>& Animator::On(std::string_view name) {
    return EntryOf(mEvents, name);
}

Animator::Parameter& Animator::ParameterNamed(std::string_view name) {
    return EntryOf(mParameters, name);
}

void Animator::Step() {
    if (!mAnimations) return;
    TakeTransition();
    // A finished clip is no longer written once its fade is over, which leaves its objects free
    // for other code. Transitions are looked for all the same.
    const bool settled = mEnded && !Clip().loop && mFadeTime >= mFadeLength;
    if (!settled) Advance((InRealTime ? World::Current().RealDeltaTime() : DeltaTime()) * std::max(Speed, 0.f));
}

void Animator::TakeTransition() {
    const auto& all = mAnimations->transitions;
    // The first match in the order of the file wins.
    const auto taken = std::ranges::find_if(all, [this](const auto& transition) { return Allows(transition); });
    // A change counts for one look only, whether or not a transition used it; a trigger waits
    // until it is used.
    for (auto& [name, parameter] : mParameters) parameter.changed = false;
    if (taken == all.end()) return;
    if (!taken->trigger.empty()) ParameterNamed(taken->trigger).triggered = false;
    Enter(taken->to, taken->fade);
}

bool Animator::Allows(const AnimationSet::Transition& transition) {
    const bool fromAny = transition.from.empty();
    if (!fromAny && std::ranges::find(transition.from, mClip) == transition.from.end()) return false;
    if (transition.atEnd && !mEnded) return false;
    if (!transition.trigger.empty() && !ParameterNamed(transition.trigger).triggered) return false;
    // Without this, a transition from any clip would restart its own target; one with a trigger
    // may do so.
    if (fromAny && transition.trigger.empty() && transition.to == mClip) return false;
    if (transition.parameter.empty()) return true;

    // From any clip only the change counts: otherwise a clip that leads on at its end would be pulled back.
    const Parameter& parameter = ParameterNamed(transition.parameter);
    const bool needsChange = fromAny && transition.trigger.empty() && !transition.atEnd;
    return parameter.value == transition.value && (parameter.changed || !needsChange);
}

void Animator::Enter(std::size_t clip, float fade) {
    mClip = clip;
    ++mEntries;
    mTime = mFadeTime = 0;
    mFadeLength = fade;
    mAtStart = true;
    mEnded = false;
    // Must come before ApplyPose, which overwrites the values that the fade starts from.
    for (AnimatedValue& value : mValues) value.BeginFade();
    ApplyPose();
}

void Animator::Advance(float seconds) {
    const float length = Clip().length;
    // Events are raised after `from` and up to `to`, so the first step has to begin below 0 to
    // catch one at time 0.
    const float from = std::exchange(mAtStart, false) ? kBeforeStart : mTime;
    const float to = mTime + seconds * Clip().speed;
    const bool wraps = Clip().loop && length > 0 && to >= length;
    mEnded = mEnded || to >= length;
    // In a loop of length 2, a step of 0.3 from 1.9 goes to 2.2 and leaves the time at 0.2. Events
    // are raised up to 2.2, then from the start up to 0.2.
    mTime = wraps ? std::fmod(to, length) : std::min(to, length);
    // The fade does not follow the clip's own speed, only that of the animator.
    mFadeTime += seconds;

    // Comes before the events, so that handlers find the new pose and one that starts another clip
    // does not have its pose overwritten.
    ApplyPose();
    if (RaiseEvents(from, to) && wraps) RaiseEvents(kBeforeStart, mTime);
}

void Animator::ApplyPose() {
    // A fade of length 0 takes the second branch, which also avoids dividing by it.
    const float blend = mFadeTime < mFadeLength ? Evaluate(Ease::InOutSine, mFadeTime / mFadeLength) : 1;
    for (std::size_t channel = 0; channel < mValues.size(); ++channel) {
        const auto track = std::ranges::find(Clip().tracks, channel, &AnimationSet::Track::channel);
        if (track == Clip().tracks.end()) {
            // The channel belongs to another clip; without this its value would stay where that
            // clip left it.
            mValues[channel].Relax(blend);
        } else {
            mValues[channel].Follow(*track, mTime, blend);
        }
    }
}

/// False when a handler has left the clip, whose later events then stay silent.
bool Animator::RaiseEvents(float from, float to) {
    const unsigned entries = mEntries;
    for (const AnimationSet::Cue& cue : Clip().events) {
        if (cue.time > from && cue.time <= to) On(cue.name)();
        // Checked after each call, before the loop goes on: a handler may have replaced the set
        // that owns this list.
        if (mEntries != entries || !IsRunning()) return false;
    }
    return true;
}

}  // namespace wm
