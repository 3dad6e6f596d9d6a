#pragma once

#include "engine/scene/Singleton.h"
#include "frame/audio/AudioEnum.h"
#include "frame/pool/Delivery.h"

namespace wm {

/// Plays the sound effects and the one tune, and knows what a score sounds and feels like.
class AudioManager : public Singleton<AudioManager> {
public:
    /// With the sound setting off nothing is played and `callback` never runs. A looped sound plays until its user
    /// hands it back to the pool.
    void CreateAudio(AudioEnum audioEnum, bool isLoop = false, Delivery callback = {});
    void PlaySound(std::string_view name, bool isLoop = false, Delivery callback = {});

    /// Plays the template bgName + "_bgm" in place of the tune that is playing.
    void PlayBGAudio(std::string_view bgName);
    void SetAudioBG(bool value);

    void PlayHitAudio(int score);
    void PlayRingAudio(int score);
    void PlayHitClapRingAudio(int score);
    void PlayVibrator(int score);

private:
    void Awake() override;
    void LateUpdate() override;

    Handle<Object> BGM;
    int mMusicRequest = 0;
    bool mPlayedThisFrame = false, mButtonSoundDue = false;
};

/// Short for AudioManager's CreateAudio, not looping.
inline void PlayAudio(AudioEnum sound) {
    AudioManager::Instance()->CreateAudio(sound);
}

}  // namespace wm
