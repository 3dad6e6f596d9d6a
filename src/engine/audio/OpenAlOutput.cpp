/*
 * Plays clips through OpenAL by decoding them in small chunks on one background thread. A played
 * clip becomes a stream with two holders: the voice, through which the caller changes or cuts the
 * sound, and the feeder thread, which refills the queue until the sound ends or is cut. New
 * streams reach the feeder through a list under a lock; after that the two sides share only atomic
 * flags and the OpenAL source.
 */
#include <AL/al.h>
#include <AL/alc.h>

#include <array>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundOutput.h"

namespace wm {
namespace {

// In stereo at 48 kHz, 8192 samples are 4096 frames or about 85 ms, so six chunks hold about half
// a second at pitch 1. A feeder that stalls for longer leaves a gap, and a higher pitch drains the
// queue sooner.
constexpr std::size_t kChunkSamples = 8192;
constexpr int kChunksAhead = 6;
constexpr auto kFeedInterval = std::chrono::milliseconds(30);
constexpr float kLowestPitch = 0.01f;

/// A source that is kept a few decoded chunks ahead of the device. `Feed` belongs to the feeder's thread.
class Stream {
public:
    explicit Stream(std::shared_ptr<const AudioClip> clip) : mClip(std::move(clip)) {
        alGenSources(1, &mSource);
        alGenBuffers(kChunksAhead, mBuffers.data());
        mIdle.assign(mBuffers.begin(), mBuffers.end());
    }
    ~Stream() {
        // The source goes first, because OpenAL refuses to delete a buffer that is still queued on
        // a source.
        alDeleteSources(1, &mSource);
        alDeleteBuffers(kChunksAhead, mBuffers.data());
    }

    void Change(const VoiceSettings& settings) {
        // OpenAL rejects a negative gain and a pitch of zero or less, and a rejected call would
        // leave the old value in force.
        alSourcef(mSource, AL_GAIN, std::max(settings.gain, 0.f));
        alSourcef(mSource, AL_PITCH, std::max(settings.pitch, kLowestPitch));
        mLoop = settings.loop;
    }

    /// The mixer ramps the gain down, which spares the click of a sudden stop.
    void Cut() {
        alSourcef(mSource, AL_GAIN, 0);
        mCut = true;
    }

    /// False once there is nothing more to hear.
    bool Feed() {
        // The source is still 0 when OpenAL could not supply one; the stream then ends at its
        // first feed.
        if (mCut || mSource == 0) return false;
        if (!mDecoder) mDecoder.emplace(*mClip);

        // Read first: a source that runs dry after this is restarted next time, without repeating a chunk.
        bool playing = Query(AL_SOURCE_STATE) == AL_PLAYING;
        for (int played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
            alSourceUnqueueBuffers(mSource, 1, &mIdle.emplace_back());
        }
        while (!mIdle.empty() && QueueChunk()) {
            if (!std::exchange(playing, true)) alSourcePlay(mSource);
        }
        // Queued chunks keep the stream going after the clip's last read. With two of six queued,
        // four are idle and this is true; once both are played, all six are idle and it is false.
        return mIdle.size() < mBuffers.size();
    }

private:
    int Query(ALenum property) const {
        ALint value = 0;
        alGetSourcei(mSource, property, &value);
        return value;
    }

    bool QueueChunk() {
        std::array<std::int16_t, kChunkSamples> room;
        auto samples = mDecoder->Read(room);
        // A second empty read means that the clip holds no samples, so an empty looping clip ends
        // here instead of spinning.
        if (samples.empty() && mLoop) {
            mDecoder->Rewind();
            samples = mDecoder->Read(room);
        }
        if (samples.empty()) return false;

        alBufferData(mIdle.back(), mDecoder->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size_bytes()), mDecoder->SampleRate());
        alSourceQueueBuffers(mSource, 1, &mIdle.back());
        mIdle.pop_back();
        return true;
    }

    std::shared_ptr<const AudioClip> mClip;
    std::optional<ClipDecoder> mDecoder;
    ALuint mSource = 0;
    std::array<ALuint, kChunksAhead> mBuffers{};
    std::vector<ALuint> mIdle;
    std::atomic<bool> mLoop = false;
    std::atomic<bool> mCut = false;
};

class OpenAlVoice final : public Voice {
public:
    explicit OpenAlVoice(std::shared_ptr<Stream> stream) : mStream(std::move(stream)) {}
    ~OpenAlVoice() override {
        if (!mRingsOut) mStream->Cut();
    }

    void Change(const VoiceSettings& settings) override { mStream->Change(settings); }
    void RingOut() override { mRingsOut = true; }

private:
    std::shared_ptr<Stream> mStream;
    bool mRingsOut = false;
};

/// Decodes on a thread of its own, so that no sound costs a frame and the music plays on through a slow one.
class OpenAlOutput final : public SoundOutput {
public:
    OpenAlOutput(ALCdevice* device, ALCcontext* context) : mDevice(device), mContext(context) {
        alcMakeContextCurrent(context);
        mFeeder = std::jthread([this](std::stop_token stop) { Feed(stop); });
    }
    ~OpenAlOutput() override {
        // The join ends the feeder's OpenAL calls and drops the streams it held. Those not yet
        // picked up go next, since sources and buffers can be deleted only while their context is
        // current.
        mFeeder.request_stop();
        mFeeder.join();
        mStarting.clear();
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(mContext);
        alcCloseDevice(mDevice);
    }

    std::unique_ptr<Voice> Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) override {
        auto stream = std::make_shared<Stream>(std::move(clip));
        stream->Change(settings);
        const std::scoped_lock lock(mLock);
        mStarting.push_back(stream);
        mWake.notify_one();
        return std::make_unique<OpenAlVoice>(std::move(stream));
    }

private:
    void Feed(const std::stop_token& stop) {
        std::vector<std::shared_ptr<Stream>> streams;
        while (!stop.stop_requested()) {
            // Feeding happens before the lock is taken, so Play does not wait for decoding.
            std::erase_if(streams, [](const auto& stream) { return !stream->Feed(); });
            std::unique_lock lock(mLock);
            mWake.wait_for(lock, stop, kFeedInterval, [this] { return !mStarting.empty(); });
            streams.insert(streams.end(), mStarting.begin(), mStarting.end());
            mStarting.clear();
        }
    }

    ALCdevice* mDevice;
    ALCcontext* mContext;
    std::mutex mLock;
    std::condition_variable_any mWake;
    std::vector<std::shared_ptr<Stream>> mStarting;
    std::jthread mFeeder;
};

}  // namespace

std::unique_ptr<SoundOutput> SoundOutput::OpenDevice() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return nullptr;
    if (ALCcontext* context = alcCreateContext(device, nullptr)) return std::make_unique<OpenAlOutput>(device, context);
    alcCloseDevice(device);
    return nullptr;
}

}  // namespace wm
