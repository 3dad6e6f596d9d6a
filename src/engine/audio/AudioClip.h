#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct stb_vorbis;

namespace wm {

/// A sound, kept compressed: it is decoded piece by piece, and only while a device plays it.
struct AudioClip {
    /// Throws when the bytes are not Ogg Vorbis.
    AudioClip(std::string name, std::string oggBytes);

    std::string name;
    std::string ogg;
    /// In seconds.
    float length = 0;
};

/// Reads a clip as interleaved 16-bit samples, mono or stereo. The clip must outlive it.
class ClipDecoder {
public:
    explicit ClipDecoder(const AudioClip& clip);

    int Channels() const { return mChannels; }
    int SampleRate() const { return mSampleRate; }
    float Length() const;
    /// The part of `samples` that was filled; empty at the clip's end.
    std::span<std::int16_t> Read(std::span<std::int16_t> samples);
    void Rewind();

private:
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> mVorbis;
    int mChannels = 0;
    int mSampleRate = 0;
};

}  // namespace wm
