/*
 * Decodes Ogg Vorbis data from memory through stb_vorbis. Making an AudioClip opens a temporary
 * ClipDecoder on it, which both checks the bytes and measures the length. Each decoder keeps its
 * own position.
 */
#include "engine/audio/AudioClip.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <algorithm>
#include <stdexcept>

namespace wm {

AudioClip::AudioClip(std::string clipName, std::string oggBytes) : name(std::move(clipName)), ogg(std::move(oggBytes)) {
    // The decoder reads `ogg`, and `name` for its error, so both must be set before this.
    length = ClipDecoder(*this).Length();
}

ClipDecoder::ClipDecoder(const AudioClip& clip)
    : mVorbis(stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(clip.ogg.data()),
                                     static_cast<int>(clip.ogg.size()), nullptr, nullptr),
              stb_vorbis_close) {
    if (!mVorbis) throw std::runtime_error(clip.name + " is not an Ogg Vorbis sound");
    const stb_vorbis_info info = stb_vorbis_get_info(mVorbis.get());
    // Clips with more than two channels are read as stereo.
    mChannels = std::min(info.channels, 2);
    mSampleRate = static_cast<int>(info.sample_rate);
}

float ClipDecoder::Length() const {
    return stb_vorbis_stream_length_in_seconds(mVorbis.get());
}

std::span<std::int16_t> ClipDecoder::Read(std::span<std::int16_t> samples) {
    const int frames = stb_vorbis_get_samples_short_interleaved(mVorbis.get(), mChannels, samples.data(),
                                                                static_cast<int>(samples.size()));
    // The decoder returns samples per channel: 512 in stereo fill 1024 values.
    return samples.first(static_cast<std::size_t>(frames) * mChannels);
}

void ClipDecoder::Rewind() {
    stb_vorbis_seek_start(mVorbis.get());
}

}  // namespace wm
