/*
 * Turns scores and names into pooled sound objects. Effects go through CreateAudio to PlaySound,
 * which asks the pool for a template and sets it up on delivery; the tune has a path of its own,
 * with a request number to tell a late delivery from the current one. The score methods only
 * choose a sound or a vibration length. Two flags, settled in LateUpdate, decide whether a button
 * press still needs the plain click.
 */
#include "frame/audio/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Interface.h"
#include "frame/audio/LSoundClip.h"
#include "frame/pool/PoolManager.h"
#include "platform/device/VibratorManager.h"
#include "progress/SaveManager.h"

namespace wm {
namespace {

constexpr int kFirmScore = 5, kTopScore = 10;
constexpr int kLastSpokenScore = 15, kLastGreatScore = 20, kLastWonderfulScore = 25;
constexpr int kShortVibrationMs = 50, kLongVibrationMs = 250;

/// A penalty is as loud an event as a bull's-eye.
bool IsBigHit(int score) {
    return score < 0 || score >= kTopScore;
}

AudioEnum VoiceOf(int score) {
    using enum AudioEnum;
    // Relies on the voices for 1 to 15 standing in a row in the enum: a 1 gives pkaudio_vo1Point
    // itself, a 7 the sixth entry after it. A score below 1 would land before the row, so
    // PlayRingAudio lets none through.
    if (score <= kLastSpokenScore) return static_cast<AudioEnum>(static_cast<int>(pkaudio_vo1Point) + score - 1);
    if (score <= kLastGreatScore) return pkaudio_voGreat;
    return score <= kLastWonderfulScore ? pkaudio_voWonderful : pkaudio_voPerfect;
}

}  // namespace

WINDMARK_COMPONENT(AudioManager);

void AudioManager::Awake() {
    Shared<Interface>().PressSound = WhileAlive([this] { mButtonSoundDue = true; });
}

/// Every press makes a sound: the one that its handler chose, or else the plain one.
void AudioManager::LateUpdate() {
    if (std::exchange(mButtonSoundDue, false) && !mPlayedThisFrame) CreateAudio(AudioEnum::pkaudio_uiButton);
    // Cleared last, because CreateAudio above sets it again, and a flag left standing would
    // swallow the click of a press in the next frame.
    mPlayedThisFrame = false;
}

void AudioManager::CreateAudio(AudioEnum audioEnum, bool isLoop, Delivery callback) {
    PlaySound(TemplateOf(audioEnum), isLoop, std::move(callback));
}

void AudioManager::PlaySound(std::string_view name, bool isLoop, Delivery callback) {
    if (!Profile().Setting_Sound) return;
    // Set at the request, not at the delivery, so a sound still on its way already counts for this
    // frame.
    mPlayedThisFrame = true;
    PoolManager::Instance()->GetPrefab(name, &GetObject(), PrefabType::Sound, [isLoop, callback](Object& sound) {
        sound.GetOrAdd<LSoundClip>().Init(ESoundType::Clip, isLoop, 1);
        callback(sound);
    });
}

void AudioManager::PlayBGAudio(std::string_view bgName) {
    if (BGM) PoolManager::Instance()->RetrunPrefab(std::exchange(BGM, nullptr));
    const auto start = [this, request = ++mMusicRequest](Object& music) {
        // If two tunes are asked for before either arrives, the first carries 1 while the counter
        // stands at 2, so it goes straight back and only the second becomes BGM.
        if (request != mMusicRequest) return PoolManager::Instance()->RetrunPrefab(&music);
        music.GetOrAdd<LSoundClip>().Init(ESoundType::BG, true, 1);
        BGM = music;
    };
    PoolManager::Instance()->GetPrefab(std::string(bgName) + "_bgm", &GetObject(), PrefabType::Sound, start);
}

void AudioManager::SetAudioBG(bool value) {
    if (BGM) BGM->Require<AudioSource>().Volume = value ? 1 : 0;
}

void AudioManager::PlayHitAudio(int score) {
    using enum AudioEnum;
    // A 0 is silent, a 3 gives pkaudio_seHit01, a 7 pkaudio_seHit02, and a 10 or a penalty
    // pkaudio_seHit03.
    if (score != 0)
        CreateAudio(IsBigHit(score) ? pkaudio_seHit03 : score >= kFirmScore ? pkaudio_seHit02 : pkaudio_seHit01);
}

void AudioManager::PlayRingAudio(int score) {
    if (score > 0) CreateAudio(VoiceOf(score));
}

void AudioManager::PlayHitClapRingAudio(int score) {
    if (score != 0) CreateAudio(IsBigHit(score) ? AudioEnum::pkaudio_seClapBig : AudioEnum::pkaudio_seClapSmall);
}

void AudioManager::PlayVibrator(int score) {
    if (score != 0) VibratorManager::Instance()->Vibrator(IsBigHit(score) ? kLongVibrationMs : kShortVibrationMs);
}

}  // namespace wm
