/*
 * Drives the AudioSource of a pooled sound. Awake gives the source its clip, Init sets it up for
 * the use at hand, and Update watches for the end of playback to return the object to the pool.
 */
#include "frame/audio/LSoundClip.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "frame/pool/PoolManager.h"
#include "progress/SaveManager.h"

namespace wm {
namespace {

constexpr float kHearingDistance = 30;

}  // namespace

WINDMARK_COMPONENT(LSoundClip);

void LSoundClip::Describe(Fields& fields) {
    fields.Value("clip", mAudioClip);
}

void LSoundClip::Awake() {
    mAudio = GetObject().GetOrAdd<AudioSource>();
    mAudio->PlayOnEnable = false;
    if (mAudioClip.empty()) return Log::Error("音效预制体上没有声音片段！{}", GetObject().Name());
    mAudio->SetClip(mAudioClip);
}

void LSoundClip::Init(ESoundType type, bool isLoop, float volume) {
    // A muted sound still runs, at volume 0, so AudioManager's SetAudioBG can bring a tune back by
    // its volume alone.
    mAudio->Volume = (type == ESoundType::BG ? Profile().Setting_Music : Profile().Setting_Sound) ? volume : 0;
    // The object is reused, so a pitch left by an earlier use must not carry over.
    mAudio->Pitch = 1;
    mAudio->Loop = isLoop;
    mAudio->MaxDistance = kHearingDistance;
}

void LSoundClip::PlaySound() {
    mAudio->Play();
}

void LSoundClip::StopSound() {
    Tweens::Kill(*mAudio);
    mAudio->Stop();
}

void LSoundClip::Update() {
    if (!mAudio->IsPlaying()) PoolManager::Instance()->RetrunPrefab(&GetObject());
}

}  // namespace wm
