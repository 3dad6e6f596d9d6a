/*
 * Runs the tweens and sequences behind the weak Tween handles. TweenSystem owns the states; its
 * Step adds the frame's time to an outermost tween and calls Seek, which works through delay and
 * loops, while Show applies the eased value or seeks the nested steps. Callbacks may kill, restart
 * or create tweens during a pass, so a null target marks a dead tween and a changed `run` a
 * restarted one. Dead and nested states leave the system's list at the end of Step, and nested
 * ones live on in their sequence.
 */
#include "engine/anim/Tween.h"

#include "engine/scene/Component.h"

namespace wm {

/// A tween (which has `begin`) or a sequence (which has `steps`).
struct TweenState {
    struct Step {
        // In seconds on the sequence's own clock, which begins after the sequence's delay.
        double start;
        std::shared_ptr<TweenState> tween;
    };

    // Null once the tween is dead, which is what makes the handle's calls do nothing and lets Step
    // drop the state.
    Handle<const Tracked> target;
    // `duration` is one loop without the delay, `elapsed` includes the delay, and `lastAppended`
    // is the start time that Join uses.
    double duration = 0, delay = 0, elapsed = 0, lastAppended = 0;
    int loops = 1, loopsDone = 0;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    Curve curve;
    Tweens::Mode mode;
    std::function<Tweens::Apply(Tweens::Mode)> begin;
    // Empty until the first Show or From. Rewinding keeps it, so a replay starts from the value
    // read the first time.
    Tweens::Apply apply;
    std::vector<Step> steps;
    Action onUpdate, onLoop, onComplete;
    std::uint64_t bornInFrame = 0;
    /// Changes when a callback restarts the tween, so that the pass which ran the callback stops.
    int run = 0;
    bool paused = false, finished = false, keepAlive = false, realTime = false, nested = false;

    // An endless tween counts as one loop here. A delay of 0.5 with 3 loops of 2 seconds gives
    // 6.5.
    double Length() const { return delay + duration * std::max(loops, 1); }
    bool IsPlaying() const { return target && !paused && !finished; }

    void Insert(double start, std::shared_ptr<TweenState> tween) {
        if (!tween) return;
        tween->nested = true;
        // The length is read now, so a delay or loop count set on the tween afterwards does not
        // lengthen the sequence.
        duration = std::max(duration, start + tween->Length());
        // Keeps the steps sorted by start; those with equal starts stay in the order they were
        // added.
        steps.insert(std::ranges::upper_bound(steps, start, {}, &Step::start), {start, std::move(tween)});
    }

    void Rewind() {
        // Backwards, so that where several steps animate the same value, the earliest one writes
        // last and its start value stands.
        for (auto step = steps.rbegin(); step != steps.rend(); ++step) step->tween->Rewind();
        if (apply && target) apply(0);
        loopsDone = 0;
        finished = false;
    }

    /// Brings the tween to `time` seconds after its start. `root` is the outermost sequence, or this.
    void Seek(double time, const TweenState& root) {
        constexpr double kRoundingSlack = 1e-6;
        // The root is checked as well, because a nested tween's callback may kill or restart the
        // whole sequence.
        const auto interrupted = [this, &root, was = root.run] { return !target || !root.target || root.run != was; };
        // Nested steps get a negative time until their turn comes and return here: a step at 2
        // seconds, seen at 1.5, gets -0.5.
        if (finished || interrupted() || time + kRoundingSlack < delay) return;
        time -= delay;
        // A long frame can cross several loop ends, and each shows its end value and calls onLoop.
        // With loops of 1 second and a time of 2.5, it passes the ends at 1 and 2 and then shows
        // 0.5.
        while (time + kRoundingSlack >= duration * (loopsDone + 1)) {
            Show(duration, root);
            if (interrupted()) return;
            // The count rises only after Show, which uses it to tell the direction of a Yoyo loop.
            // It never equals kForever, so an endless tween does not finish.
            finished = ++loopsDone == loops;
            if (onLoop) onLoop();
            if (interrupted()) return;
            if (finished) return Finish();
            // A finished step ignores Seek, so the steps must be reset before the next loop can
            // play them.
            for (auto step = steps.rbegin(); step != steps.rend(); ++step) step->tween->Rewind();
            // With no duration the loop condition would hold for ever; this allows one round per
            // Seek.
            if (duration <= 0 && loops == kForever) return;
        }
        Show(std::max(time - duration * loopsDone, 0.0), root);
    }

    void Show(double time, const TweenState& root) {
        if (begin) {
            // Begins as late as this so that the start value is the one present when the delay is
            // over.
            if (!apply) apply = begin(mode);
            // A tween without duration goes straight to its end, which also avoids dividing by
            // zero.
            float t = duration > 0 ? static_cast<float>(time / duration) : 1;
            // Flipped before easing, so the way back retraces the same curve.
            if (loopType == LoopType::Yoyo && loopsDone % 2 == 1) t = 1 - t;
            apply(curve.points.empty() ? Evaluate(ease, t) : curve.Evaluate(t));
        }
        const int was = root.run;
        // Stops when a step's callback kills or restarts the root, since the remaining times
        // belong to the old run.
        for (std::size_t i = 0; i < steps.size() && target && root.run == was; ++i) {
            steps[i].tween->Seek(time - steps[i].start, root);
        }
        if (onUpdate && target) onUpdate();
    }

    void Finish() {
        // Cleared before onComplete, so the tween already counts as ended inside the callback.
        // Nested tweens keep their target because a looping sequence plays them again.
        if (!keepAlive && !nested) target = nullptr;
        if (onComplete) onComplete();
    }
};

namespace {

class TweenSystem : public System {
public:
    TweenSystem() : System(Phase::Animation) {}

    std::shared_ptr<TweenState> Create(const Tracked& target) {
        auto state = std::make_shared<TweenState>();
        state->target = target;
        state->bornInFrame = World::Current().Frame();
        return mTweens.emplace_back(std::move(state));
    }

    void Step() override {
        const World& world = World::Current();
        // By index: callbacks make new tweens.
        for (std::size_t i = 0; i < mTweens.size(); ++i) {
            // Refers to the state and not to the list's slot, so it stays valid when a callback
            // makes the list grow.
            TweenState& tween = *mTweens[i];
            // A tween made by a callback lands in this same pass, and the frame check holds it
            // back until the next frame.
            if (tween.nested || !tween.IsPlaying() || tween.bornInFrame == world.Frame()) continue;
            tween.elapsed += tween.realTime ? world.RealDeltaTime() : world.DeltaTime();
            // Copied because Finish may clear the tween's target before a callback throws, and the
            // log still needs it.
            const Handle<const Tracked> target = tween.target;
            try {
                tween.Seek(tween.elapsed, tween);
            } catch (...) {
                LogCurrentException(target);
                // Ends the failing tween, so it does not throw again every frame, while the others
                // carry on.
                tween.target = nullptr;
            }
        }
        std::erase_if(mTweens, [](const auto& tween) { return tween->nested || !tween->target; });
    }

    template <class Visit>
    void ForEach(Visit visit) {
        // Visitors must not create tweens, as growing the list would break this iteration.
        for (const auto& tween : mTweens) {
            if (!tween->nested && tween->target) visit(*tween);
        }
    }

    template <class Visit>
    void ForEachOf(const Tracked& target, Visit visit) {
        ForEach([&](TweenState& tween) {
            if (tween.target == &target) visit(tween);
        });
    }

private:
    std::vector<std::shared_ptr<TweenState>> mTweens;
};

// The object itself, or the one a component belongs to; null for any other target.
const Object* ObjectOf(const Tracked* target) {
    const auto* component = dynamic_cast<const Component*>(target);
    return component ? &component->GetObject() : dynamic_cast<const Object*>(target);
}

}  // namespace

template <class Edit>
Tween& Tween::Change(Edit edit) {
    // The lock fails once the state is freed, and the target check covers a dead state that Step
    // has not yet dropped.
    if (const auto state = mState.lock(); state && state->target) edit(*state);
    return *this;
}

Tween& Tween::With(Ease ease) {
    return Change([&](TweenState& tween) { tween.ease = ease; });
}
// A curve with points takes precedence over the ease, whichever was set last.
Tween& Tween::With(Curve curve) {
    return Change([&](TweenState& tween) { tween.curve = std::move(curve); });
}
Tween& Tween::Delay(float seconds) {
    return Change([&](TweenState& tween) { tween.delay = seconds; });
}
Tween& Tween::Relative() {
    return Change([](TweenState& tween) { tween.mode.relative = true; });
}
Tween& Tween::InRealTime() {
    return Change([](TweenState& tween) { tween.realTime = true; });
}
Tween& Tween::KeepAlive() {
    return Change([](TweenState& tween) { tween.keepAlive = true; });
}
Tween& Tween::OnUpdate(Action action) {
    return Change([&](TweenState& tween) { tween.onUpdate = std::move(action); });
}
Tween& Tween::OnLoop(Action action) {
    return Change([&](TweenState& tween) { tween.onLoop = std::move(action); });
}
Tween& Tween::OnComplete(Action action) {
    return Change([&](TweenState& tween) { tween.onComplete = std::move(action); });
}
Tween& Tween::Pause() {
    return Change([](TweenState& tween) { tween.paused = true; });
}
Tween& Tween::Play() {
    return Change([](TweenState& tween) { tween.paused = false; });
}

Tween& Tween::Loops(int count, LoopType type) {
    return Change([&](TweenState& tween) {
        // Any negative count means endless, and 0 becomes 1.
        tween.loops = count < 0 ? kForever : std::max(count, 1);
        tween.loopType = type;
    });
}

Tween& Tween::From() {
    return Change([](TweenState& tween) {
        // Sequences and timers have no `begin` and are left as they are.
        if (!tween.begin) return;
        tween.mode.from = true;
        tween.apply = tween.begin(tween.mode);
        tween.apply(0);
    });
}

void Tween::Restart() {
    Change([](TweenState& tween) {
        tween.Rewind();
        tween.elapsed = 0;
        tween.paused = false;
        // Holds the tween at its start for the rest of this frame, even if Step has yet to reach
        // it.
        tween.bornInFrame = World::Current().Frame();
        // Tells a Seek that is still on the call stack to stop, since its time is from before the
        // restart.
        ++tween.run;
    });
}

void Tween::Kill() {
    Change([](TweenState& tween) { tween.target = nullptr; });
}

void Tween::Complete() {
    Change([](TweenState& tween) {
        // Seeks to the full length, so the loops that remain are played through with their
        // callbacks. An endless tween has no end to jump to.
        if (tween.loops != kForever) tween.Seek(tween.elapsed = tween.Length(), tween);
    });
}

bool Tween::IsPlaying() const {
    const auto state = mState.lock();
    return state && state->IsPlaying();
}

Sequence::Sequence(const Tracked& owner) : Tween(Shared<TweenSystem>().Create(owner)) {}

Sequence& Sequence::Append(const Tween& tween) {
    // The present end becomes the new start point. Appending 1 and then 2 seconds starts them at 0
    // and 1; joining 5 seconds now also starts at 1 and stretches the sequence to 6.
    Change([](TweenState& sequence) { sequence.lastAppended = sequence.duration; });
    return Join(tween);
}

Sequence& Sequence::Join(const Tween& tween) {
    Change([&](TweenState& sequence) { sequence.Insert(sequence.lastAppended, tween.mState.lock()); });
    return *this;
}

Sequence& Sequence::Insert(float time, const Tween& tween) {
    Change([&](TweenState& sequence) { sequence.Insert(time, tween.mState.lock()); });
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    Change([&](TweenState& sequence) {
        // The old end becomes the join point: at 3 seconds, an interval of 2 makes the duration 5,
        // and a Join starts at 3.
        sequence.lastAppended = std::exchange(sequence.duration, sequence.duration + seconds);
    });
    return *this;
}

Sequence& Sequence::AppendCall(Action action) {
    // A call is a timer of no length whose completion runs the action, so it also moves the point
    // where Join starts.
    Change([&](TweenState& sequence) { Append(Tweens::Timer(*sequence.target, 0, std::move(action))); });
    return *this;
}

Sequence& Sequence::InsertCall(float time, Action action) {
    Change([&](TweenState& sequence) { Insert(time, Tweens::Timer(*sequence.target, 0, std::move(action))); });
    return *this;
}

Tween Tweens::Custom(const Tracked& target, float seconds, std::function<Apply(Mode)> begin) {
    const std::shared_ptr<TweenState> state = Shared<TweenSystem>().Create(target);
    state->duration = std::max(seconds, 0.f);
    state->begin = std::move(begin);
    return Tween(state);
}

Tween Tweens::Timer(const Tracked& target, float seconds, Action action) {
    // Without a `begin`, Show has nothing to apply, and only time and callbacks remain.
    return Custom(target, seconds, nullptr).OnComplete(std::move(action));
}

void Tweens::Kill(const Tracked& target) {
    Shared<TweenSystem>().ForEachOf(target, [](TweenState& tween) { tween.target = nullptr; });
}

void Tweens::Pause(const Tracked& target) {
    Shared<TweenSystem>().ForEachOf(target, [](TweenState& tween) { tween.paused = true; });
}

void Tweens::Play(const Tracked& target) {
    Shared<TweenSystem>().ForEachOf(target, [](TweenState& tween) { tween.paused = false; });
}

bool Tweens::IsPlaying(const Tracked& target) {
    bool playing = false;
    Shared<TweenSystem>().ForEachOf(target, [&playing](TweenState& tween) { playing |= tween.IsPlaying(); });
    return playing;
}

void Tweens::KillTree(const Object& root) {
    Shared<TweenSystem>().ForEach([&root](TweenState& tween) {
        const Object* object = ObjectOf(tween.target);
        if (object && object->IsWithin(root)) tween.target = nullptr;
    });
}

}  // namespace wm
