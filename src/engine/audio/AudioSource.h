#pragma once

#include "engine/anim/Tween.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundOutput.h"
#include "engine/scene/Component.h"

namespace wm {

/// Plays one clip. Whether it is playing goes by the real-time clock, so it reads the same with or without a device.
/// Hiding its object stops it.
class AudioSource : public Component {
public:
    void Describe(Fields& fields) override;

    /// By resource path, without ".ogg": "Audio/pkaudio_seShoot". Throws when there is no such sound.
    void SetClip(std::string_view path);
    /// Null when none is set.
    const AudioClip* Clip() const { return mClip.get(); }

    /// From the beginning. Does nothing without a clip.
    void Play();
    void Stop();
    bool IsPlaying() const { return mPlaying; }
    /// The volume as it arrives at the listener.
    float Gain() const;

    Tween TweenPitch(float end, float seconds);

    float Volume = 1;
    /// The speed of playing; 2 is an octave up.
    float Pitch = 1;
    bool Loop = false;
    bool PlayOnEnable = false;
    /// With a `MaxDistance` above 0, the sound fades in a straight line between these distances from the listener.
    float MinDistance = 1;
    float MaxDistance = 0;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    friend class AudioMixer;
    void Advance(float seconds);

    std::shared_ptr<const AudioClip> mClip;
    std::unique_ptr<Voice> mVoice;
    VoiceSettings mSent;
    float mTime = 0;
    bool mPlaying = false;
    bool mAnnounced = false;
};

/// The ear that distances are measured from. Without a running one, no sound fades with distance.
class AudioListener : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Carries the playing sources to the host's device at the end of each frame, so that whatever a frame sets after
/// `Play` holds from the first sample.
class AudioMixer : public System {
public:
    AudioMixer() : System(Phase::Output) {}
    void Step() override;

    std::span<const Handle<AudioSource>> Playing() const { return mSources; }

    /// Raised for every sound as it starts, heard or not.
    Event<const AudioSource&> Started;

private:
    friend class AudioListener;
    friend class AudioSource;

    std::vector<Handle<AudioSource>> mSources;
    /// The latest one counts.
    std::vector<const AudioListener*> mListeners;
};

}  // namespace wm
