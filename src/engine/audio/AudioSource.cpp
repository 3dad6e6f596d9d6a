/*
 * Plays clips by a clock of its own, which the host's device follows. Play only marks a source and
 * lists it in the shared AudioMixer. The mixer's Step then calls Advance, which opens the voice
 * and raises Started on the first pass, and on later ones sends changed settings and counts time
 * until the clip ends.
 */
#include "engine/audio/AudioSource.h"

#include <fmt/core.h>

#include <stdexcept>

namespace wm {

WINDMARK_COMPONENT(AudioSource);
WINDMARK_COMPONENT(AudioListener);

void AudioSource::Describe(Fields& fields) {
    fields.Custom("clip", [this](std::string_view path) { SetClip(path); })
        .Value("volume", Volume)
        .Value("pitch", Pitch)
        .Value("loop", Loop)
        .Value("playOnEnable", PlayOnEnable)
        .Value("minDistance", MinDistance)
        .Value("maxDistance", MaxDistance);
}

void AudioSource::SetClip(std::string_view path) {
    // Comes before loading, so a missing sound leaves the source stopped with its former clip.
    Stop();
    mClip = GetResources().Cached<const AudioClip>(path, [path] {
        std::optional<std::string> bytes = GetResources().Read(fmt::format("{}.ogg", path));
        if (!bytes) throw std::runtime_error(fmt::format("there is no sound \"{}\"", path));
        return std::make_shared<const AudioClip>(std::string(path), std::move(*bytes));
    });
}

void AudioSource::OnEnable() {
    if (PlayOnEnable) Play();
}

void AudioSource::Play() {
    Stop();
    if (!mClip || !IsRunning()) return;
    mPlaying = true;
    auto& sources = Shared<AudioMixer>().mSources;
    // Stop leaves the source listed until the mixer's next Step, so playing again in the same
    // frame would otherwise list it twice and run its clock at double speed.
    if (std::ranges::find(sources, this, &Handle<AudioSource>::Get) == sources.end()) sources.emplace_back(this);
}

void AudioSource::Stop() {
    mVoice.reset();
    // Clearing `mAnnounced` makes the next Play open a new voice and raise Started again.
    mPlaying = mAnnounced = false;
    mTime = 0;
}

float AudioSource::Gain() const {
    const auto& listeners = Shared<AudioMixer>().mListeners;
    if (listeners.empty() || MaxDistance <= MinDistance) return Volume;
    const float distance = glm::distance(GetObject().Position(), listeners.back()->GetObject().Position());
    // With distances 1 and 11, a listener 6 away hears half the volume.
    return Volume * std::clamp((MaxDistance - distance) / (MaxDistance - MinDistance), 0.f, 1.f);
}

Tween AudioSource::TweenPitch(float end, float seconds) {
    return Tweens::To(
        *this, [this] { return Pitch; }, [this](float pitch) { Pitch = pitch; }, end, seconds);
}

void AudioSource::Advance(float seconds) {
    const VoiceSettings settings{Gain(), Pitch, Loop};
    // Stored before the first-pass check, so `mSent` also holds the settings the voice starts
    // with.
    const bool changed = std::exchange(mSent, settings) != settings;
    if (!std::exchange(mAnnounced, true)) {
        // Without an output the voice stays null, and the clock runs all the same.
        if (SoundOutput* output = World::Current().GetHost().Sound()) mVoice = output->Play(mClip, settings);
        return Shared<AudioMixer>().Started(*this);
    }
    if (mVoice && changed) mVoice->Change(settings);

    // A negative pitch counts as 0, so the clock never runs backwards.
    mTime += seconds * std::max(Pitch, 0.f);
    if (mTime < mClip->length) return;
    if (Loop) {
        // Keeps the overshoot: 2.1 seconds into a clip of 2 becomes 0.1. The check avoids a
        // remainder by zero.
        mTime = mClip->length > 0 ? std::fmod(mTime, mClip->length) : 0;
        return;
    }
    // The device runs a little behind the clock.
    if (mVoice) mVoice->RingOut();
    // Must follow RingOut, because it destroys the voice.
    Stop();
}

void AudioListener::OnEnable() {
    Shared<AudioMixer>().mListeners.push_back(this);
}

void AudioListener::OnDisable() {
    // The order of the others is kept, so the listener enabled before the latest one takes over
    // again.
    std::erase(Shared<AudioMixer>().mListeners, this);
}

void AudioMixer::Step() {
    // By index, because a handler of Started may play another source and make the list grow.
    for (std::size_t i = 0; i < mSources.size(); ++i) {
        AudioSource* source = mSources[i];
        if (source && source->IsPlaying()) source->Advance(World::Current().RealDeltaTime());
    }
    std::erase_if(mSources, [](const AudioSource* source) { return !source || !source->IsPlaying(); });
}

}  // namespace wm
