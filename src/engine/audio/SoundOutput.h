#pragma once

#include <memory>

namespace wm {

struct AudioClip;

struct VoiceSettings {
    float gain = 1;
    float pitch = 1;
    bool loop = false;

    bool operator==(const VoiceSettings&) const = default;
};

/// One sound on its way to the device. Destroying it cuts the sound off.
class Voice {
public:
    virtual ~Voice() = default;
    virtual void Change(const VoiceSettings& settings) = 0;
    /// Lets the sound reach its end even when the voice is destroyed.
    virtual void RingOut() = 0;
};

/// The host's sound device. It outlives its voices.
class SoundOutput {
public:
    /// The system's default device, or none when there is no such thing.
    static std::unique_ptr<SoundOutput> OpenDevice();

    virtual ~SoundOutput() = default;
    virtual std::unique_ptr<Voice> Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) = 0;
};

}  // namespace wm
